// Every fuzz target's seed corpus through the same entry the fuzzer calls, so that each
// build runs the targets a little and a seed that finds a fault fails here. A finding
// aborts, as it does under the fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "missions_fuzz_input.h"
#include "prefs_store_fuzz_input.h"
#include "settings_fuzz_input.h"
#include "stored_values_fuzz_input.h"
#include "xml_version_fuzz_input.h"

namespace vexo {
namespace {

struct FuzzTarget {
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

class FuzzSeedCorpus : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzSeedCorpus, EverySeedRunsClean) {
    const std::filesystem::path folder = std::filesystem::path(VEXO_FUZZ_DIR) / "corpus" / GetParam().name;
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    ASSERT_FALSE(seeds.empty()) << folder;
    for (const auto& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(seed.filename().string());
        EXPECT_EQ(GetParam().run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
    // The empty input, which every fuzzer tries first.
    EXPECT_EQ(GetParam().run(reinterpret_cast<const uint8_t*>(""), 0), 0);
}

const FuzzTarget kTargets[] = {
    {"missions", fuzz::missions::runInput},
    {"prefs_store", fuzz::prefs_store::runInput},
    {"settings", fuzz::settings::runInput},
    {"stored_values", fuzz::stored_values::runInput},
    {"xml_version", fuzz::xml_version::runInput},
};

INSTANTIATE_TEST_SUITE_P(FuzzTargets, FuzzSeedCorpus, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<FuzzTarget>& info) { return info.param.name; });

} // namespace
} // namespace vexo
