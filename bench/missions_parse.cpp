// The built-in missions file from text to filled records (missions, stages, tasks, enemy
// meta, ad table), beside simdjson's DOM parse of the same text, the true peer (goal: at
// most 4x); BM_RecordsToSimdjsonRatio runs both interleaved and its "ratio" counter is
// ours / peer's. Both simdjson benchmarks are labelled with the kernel simdjson chose for
// this machine (AVX-512, AVX2, ...), on which the ratio depends. nlohmann::json's DOM parse
// stays as a reference: it fills no records.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "heap_context.h"
#include "data/missions_document.h"
#include "interleaved_ratio.h"
#include "platform/base/log.h"
#include "platform/json/json_reader.h"

namespace {

const std::string& missionsText() {
    static const std::string text = [] {
        std::ifstream in(VEXO_RESOURCES_DIR "/MissionsMeta/Missions.json", std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }();
    return text;
}

void BM_MissionRecordsFromText(benchmark::State& state) {
    const std::string& text = missionsText();
    // The readers log a line per enemy; keep them out of the measurement's output.
    vexo::Log log;
    log.setKeepLines(false);
    for (auto _ : state) {
        vexo::MissionsDocument document;
        vexo::ReadStatus status = vexo::readMissionsDocument(text, document);
        if (!status.ok() || document.missionsList.size() != 3) {
            state.SkipWithError("the built-in missions file did not read");
            break;
        }
        benchmark::DoNotOptimize(document.missionsList.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_MissionRecordsFromText)->Unit(benchmark::kMicrosecond);

// The property map alone, to show how the time splits between the map and the records.
void BM_VexoMapFromText(benchmark::State& state) {
    const std::string& text = missionsText();
    vexo::Log log;
    for (auto _ : state) {
        vexo::VexoMap document = vexo::VexoMap::fromJsonText(text);
        benchmark::DoNotOptimize(document.count());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_VexoMapFromText)->Unit(benchmark::kMicrosecond);

// Takes every value and keeps nothing, so that the reader's own walk is measured alone.
class DiscardingHandler final : public vexo::JsonHandler {
public:
    size_t seen() const { return m_seen; }

    void nullValue() override { ++m_seen; }
    void boolValue(bool) override { ++m_seen; }
    void intValue(int32_t) override { ++m_seen; }
    void floatValue(float) override { ++m_seen; }
    void stringValue(std::string_view) override { ++m_seen; }
    void beginObject() override { ++m_seen; }
    void key(std::string_view) override {}
    void endObject() override {}
    void beginArray() override { ++m_seen; }
    void endArray() override {}

private:
    size_t m_seen = 0;
};

// The text walked alone, values handed to a handler that keeps none: the map's other part.
void BM_JsonWalkFromText(benchmark::State& state) {
    const std::string& text = missionsText();
    for (auto _ : state) {
        DiscardingHandler handler;
        if (!vexo::readJson(text, handler).ok()) {
            state.SkipWithError("the built-in missions file did not read");
            break;
        }
        benchmark::DoNotOptimize(handler.seen());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonWalkFromText)->Unit(benchmark::kMicrosecond);

// The records alone, read from a map built once: the other part of the split.
void BM_MissionRecordsFromMap(benchmark::State& state) {
    vexo::Log log;
    log.setKeepLines(false);
    const vexo::VexoMap document = vexo::VexoMap::fromJsonText(missionsText());
    for (auto _ : state) {
        std::vector<vexo::Mission> missions;
        for (int i = 1; i <= 3; ++i) {
            const vexo::Value* value = document.find("Mission" + std::to_string(i));
            vexo::Converted<vexo::Mission> mission = vexo::Mission::fromMap(value ? value->asMap() : nullptr);
            if (!mission) {
                state.SkipWithError("a built-in mission did not read");
                break;
            }
            missions.push_back(std::move(mission).value());
        }
        benchmark::DoNotOptimize(missions.data());
    }
}
BENCHMARK(BM_MissionRecordsFromMap)->Unit(benchmark::kMicrosecond);

void BM_NlohmannDomParse(benchmark::State& state) {
    const std::string& text = missionsText();
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_NlohmannDomParse)->Unit(benchmark::kMicrosecond);

std::string simdjsonKernel() { return std::string(simdjson::get_active_implementation()->name()); }

void BM_SimdjsonDomParse(benchmark::State& state) {
    const std::string& text = missionsText();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element document;
        if (parser.parse(text).get(document)) {
            state.SkipWithError("simdjson refused the built-in missions file");
            break;
        }
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.SetLabel(simdjsonKernel());
}
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMicrosecond);

void BM_RecordsToSimdjsonRatio(benchmark::State& state) {
    const std::string& text = missionsText();
    vexo::Log log;
    log.setKeepLines(false);
    simdjson::dom::parser parser;
    vexo::bench::interleavedRatio(
        state,
        [&] {
            vexo::MissionsDocument document;
            if (!vexo::readMissionsDocument(text, document).ok())
                state.SkipWithError("the built-in missions file did not read");
            benchmark::DoNotOptimize(document.missionsList.data());
        },
        [&] {
            simdjson::dom::element document;
            if (parser.parse(text).get(document))
                state.SkipWithError("simdjson refused the built-in missions file");
            benchmark::DoNotOptimize(document);
        });
    state.SetLabel(simdjsonKernel());
}
BENCHMARK(BM_RecordsToSimdjsonRatio)->Unit(benchmark::kMicrosecond);

} // namespace
