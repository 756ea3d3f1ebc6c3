// The built-in missions file from text to a filled mission catalogue, beside a plain DOM
// parse of the same text by nlohmann::json and by simdjson. The ratio benchmarks run ours
// and a peer interleaved, so both see the same machine state; "ratio" is ours / peer's.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <optional>
#include <string>

#include "heap_context.h"
#include "data/mission_reader.h"
#include "interleaved_ratio.h"
#include "platform/engine/engine.h"

namespace {

struct Catalogue {
    Catalogue() {
        // The reader's log lines would pile up over millions of reads.
        engine.log().setKeepLines(false);
        if (std::optional<std::string> loaded = engine.resources().loadText("MissionsMeta/Missions"))
            text = std::move(*loaded);
    }
    bool ok() const { return !text.empty(); }

    // A fresh catalogue each time: a read appends to what is there.
    void fill() {
        vexo::MissionReader& reader = vexo::MissionReader::Instance(engine);
        reader.missionsList.clear();
        if (!reader.ReadFromResources(text).ok() || reader.missionsList.size() != 3)
            failed = true;
        benchmark::DoNotOptimize(reader.missionsList.data());
    }
    void nlohmannParse() {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    void simdjsonParse() {
        simdjson::dom::element document;
        if (simdParser.parse(text.data(), text.size()).get(document) != simdjson::SUCCESS)
            failed = true;
        benchmark::DoNotOptimize(document);
    }

    vexo::Engine engine;
    std::string text;
    simdjson::dom::parser simdParser;
    bool failed = false;
};

template <void (Catalogue::*Run)()>
void plain(benchmark::State& state) {
    Catalogue c;
    if (!c.ok()) {
        state.SkipWithError("the built-in missions file is missing");
        return;
    }
    for (auto _ : state)
        (c.*Run)();
    if (c.failed)
        state.SkipWithError("a read failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.text.size()));
}

template <void (Catalogue::*Peer)()>
void ratio(benchmark::State& state) {
    Catalogue c;
    if (!c.ok()) {
        state.SkipWithError("the built-in missions file is missing");
        return;
    }
    vexo::bench::interleavedRatio(state, [&] { c.fill(); }, [&] { (c.*Peer)(); });
    if (c.failed)
        state.SkipWithError("a read failed");
}

void BM_CatalogueFromText(benchmark::State& state) { plain<&Catalogue::fill>(state); }
void BM_NlohmannDomParse(benchmark::State& state) { plain<&Catalogue::nlohmannParse>(state); }
void BM_SimdjsonDomParse(benchmark::State& state) { plain<&Catalogue::simdjsonParse>(state); }
void BM_CatalogueVsNlohmannRatio(benchmark::State& state) { ratio<&Catalogue::nlohmannParse>(state); }
void BM_CatalogueVsSimdjsonRatio(benchmark::State& state) { ratio<&Catalogue::simdjsonParse>(state); }

BENCHMARK(BM_CatalogueFromText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NlohmannDomParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatalogueVsNlohmannRatio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatalogueVsSimdjsonRatio)->Unit(benchmark::kMicrosecond);

} // namespace
