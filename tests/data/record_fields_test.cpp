#include "data/record_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/vexo_map.h"
#include "platform/base/log.h"

namespace vexo {
namespace {

using Lines = std::vector<std::string>;

// The enumerators are the indices into kKeys, so the two lists must keep the same order. An
// enumerator added without its key would still compile and leave an empty key at the end of the
// array.
enum Key : size_t { Alpha, Beta, Gamma, Delta, KeyCount };
constexpr std::array<std::string_view, KeyCount> kKeys = {"alpha", "beta", "gamma", "delta"};

struct Read {
    // The marker -1 differs from the fallback 0 that readAll passes. An absent key therefore shows
    // as -1 and a null one as 0, as in the case {"gamma": null}, which gives {-1, -1, 0, -1}.
    int32_t alpha = -1, beta = -1, gamma = -1, delta = -1;
    bool operator==(const Read&) const = default;
};

Read readAll(const VexoMap& map) {
    Read read;
    RecordFields(map, kKeys)
        .integer(Alpha, read.alpha, 0)
        .integer(Beta, read.beta, 0)
        .integer(Gamma, read.gamma, 0)
        .integer(Delta, read.delta, 0);
    return read;
}

TEST(RecordFieldsMatch, FindsEveryKeyWhateverOrderTheMapHoldsThemIn) {
    const std::pair<const char*, Read> cases[] = {
        {R"({"alpha": 1, "beta": 2, "gamma": 3, "delta": 4})", {1, 2, 3, 4}},
        {R"({"delta": 4, "gamma": 3, "beta": 2, "alpha": 1})", {1, 2, 3, 4}},
        {R"({"gamma": 3, "alpha": 1, "delta": 4, "beta": 2})", {1, 2, 3, 4}},
        // Keys the record does not read, before, between and after its own.
        {R"({"x": 9, "alpha": 1, "alphas": 9, "beta": 2, "Gamma": 9, "gamma": 3, "delta": 4, "omega": 9})",
            {1, 2, 3, 4}},
        // Absent keys leave their fields alone, wherever the gap is.
        {R"({"beta": 2, "delta": 4})", {-1, 2, -1, 4}},
        {R"({"delta": 4, "alpha": 1})", {1, -1, -1, 4}},
        {R"({"gamma": null})", {-1, -1, 0, -1}},
        {R"({})", {-1, -1, -1, -1}},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(readAll(VexoMap::fromJsonText(json)), expected) << json;
}

TEST(RecordFieldsMatch, FindsKeysInAMapLargeEnoughToBeIndexed) {
    std::string json = "{";
    // The fillers go in first, so the wanted keys are entries 41 and 42, and they stand in the
    // reverse of their table order. The separator after each filler is valid JSON because "delta"
    // follows the last one.
    for (int i = 0; i < 40; ++i)
        json += "\"filler" + std::to_string(i) + "\": 0, ";
    json += R"("delta": 4, "beta": 2})";
    VexoMap map = VexoMap::fromJsonText(json);
    ASSERT_EQ(map.count(), 42);
    EXPECT_EQ(readAll(map), (Read{-1, 2, -1, 4}));
}

// Keys that differ only in their last byte, their middle, their case or their length, in
// every size the comparison treats its own way.
TEST(RecordFieldsMatch, KeysAlikeStayApart) {
    static constexpr std::array<std::string_view, 13> kAlike = {"a", "ab", "abc", "abcd", "abce", "playerPosX",
        "playerPosY", "playerPosZ", "timeForWaveGeneration", "timeForWaveGenerazion", "timeForWaxeGeneration",
        "timeforWaveGeneration", ""};
    std::string json = "{";
    for (size_t i = kAlike.size(); i-- > 0;)
        json.append("\"").append(kAlike[i]).append("\": ").append(std::to_string(i)).append(i ? ", " : "}");
    VexoMap map = VexoMap::fromJsonText(json);
    ASSERT_EQ(map.count(), int(kAlike.size()));
    RecordFields fields(map, kAlike);
    for (size_t i = 0; i < kAlike.size(); ++i) {
        int32_t read = -1;
        fields.integer(i, read, -2);
        EXPECT_EQ(read, int32_t(i)) << kAlike[i];
    }

    static constexpr std::array<std::string_view, 3> kLonger = {"abcde", "playerPos", "timeForWaveGenerationX"};
    RecordFields none(map, kLonger);
    for (size_t i = 0; i < kLonger.size(); ++i)
        EXPECT_FALSE(none.has(i)) << kLonger[i];
}

TEST(RecordFieldsRead, TheFirstFailureStopsEveryLaterRead) {
    enum FailKey : size_t { Count, Time, Later, Name, FailKeyCount };
    static constexpr std::array<std::string_view, FailKeyCount> kFailKeys = {"count", "time", "later", "name"};
    Log log;
    VexoMap map = VexoMap::fromJsonText(R"({"name": "n", "later": "x", "time": "soon", "count": "y"})");
    RecordFields fields(map, kFailKeys);
    int32_t count = -1, later = -1;
    float time = -1.0f;
    std::string name = "kept";
    // The reads run in this chain's order, not the map's. "y" is no integer, but that only logs
    // and gives the fallback 3; "soon" is no decimal, and that sets the failure, so Later and Name
    // are skipped.
    fields.integer(Count, count, 3).decimal(Time, time, 0.0).integer(Later, later, 5).text(Name, name);
    ASSERT_TRUE(fields.failed());
    EXPECT_EQ(fields.error().message, "\"time\": text \"soon\" is not a decimal number");
    EXPECT_EQ(count, 3);
    // A decimal that fails writes nothing, not even its fallback 0.0.
    EXPECT_EQ(time, -1.0f);
    EXPECT_EQ(later, -1);
    EXPECT_EQ(name, "kept");
    // Only the integer read before the failure logged its own.
    EXPECT_EQ(log.takeLines(), Lines{"Exception while converting to int: text \"y\" is not a decimal integer"});
    // What was found stays available to the record builder.
    EXPECT_TRUE(fields.has(Later));
}

TEST(RecordFieldsRead, APositionNeedsAllThreeAxesAndStopsAtTheFirstThatFails) {
    enum Axis : size_t { X, Y, Z, AxisCount };
    static constexpr std::array<std::string_view, AxisCount> kAxes = {"x", "y", "z"};
    struct PositionCase {
        const char* json;
        Vec3 expected;
        const char* error;
    };
    // Three null axes count as present and overwrite the 9s, while a missing "z" leaves them
    // without an error. In the last case "x" is readable but is not written either: the position
    // is assigned whole or not at all, and "down" is not reported because "y" failed first.
    const PositionCase cases[] = {
        {R"({"z": 3, "y": 2.5, "x": "1"})", Vec3(1.0f, 2.5f, 3.0f), ""},
        {R"({"x": null, "y": null, "z": null})", Vec3(), ""},
        {R"({"x": 1, "y": 2})", Vec3(9.0f, 9.0f, 9.0f), ""},
        {R"({"x": 1, "y": "up", "z": "down"})", Vec3(9.0f, 9.0f, 9.0f), "\"y\": text \"up\" is not a decimal number"},
    };
    for (const PositionCase& c : cases) {
        VexoMap map = VexoMap::fromJsonText(c.json);
        RecordFields fields(map, kAxes);
        Vec3 position(9.0f, 9.0f, 9.0f);
        fields.position(X, Y, Z, position);
        EXPECT_EQ(position, c.expected) << c.json;
        // error() is asked for only after failed() says there is one; an empty text stands for
        // success.
        EXPECT_EQ(fields.failed() ? fields.error().message : "", c.error) << c.json;
    }
}

TEST(RecordFieldsRead, MapsOfListsOfEitherKindAndTextOfAnyValue) {
    enum ListKey : size_t { Maps, Values, Other, ListKeyCount };
    static constexpr std::array<std::string_view, ListKeyCount> kListKeys = {"maps", "values", "other"};
    VexoMap map = VexoMap::fromJsonText(
        R"({"maps": [{"a": 1}, 2, {"b": 2}], "values": [1, {"a": 3}, "s"], "other": 4.5})");
    RecordFields fields(map, kListKeys);
    // The view keeps the list's positions: the number 2 stays as a null entry at index 1, so each
    // entry needs a null check before use.
    MapsView maps = fields.maps(Maps);
    ASSERT_EQ(maps.size(), 3u);
    ASSERT_TRUE(maps.at(0) && maps.at(2));
    EXPECT_EQ(maps.at(0)->GetIntValueForKey("a", 0), 1);
    EXPECT_EQ(maps.at(1), nullptr);
    EXPECT_EQ(maps.at(2)->GetIntValueForKey("b", 0), 2);
    // This list starts with a number, so a map further along must be found whatever the first
    // element is.
    MapsView values = fields.maps(Values);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values.at(0), nullptr);
    ASSERT_TRUE(values.at(1));
    EXPECT_EQ(values.at(1)->GetIntValueForKey("a", 0), 3);
    EXPECT_EQ(values.at(2), nullptr);
    // A value that is not a list gives an empty view rather than a failure, and the reads below
    // still work.
    EXPECT_EQ(fields.maps(Other).size(), 0u);

    std::string text;
    fields.text(Other, text);
    EXPECT_EQ(text, "4.5");
    // The new text replaces "4.5". A list is written out as JSON, and the number inside this list
    // of maps comes out as an empty string.
    fields.text(Maps, text);
    EXPECT_EQ(text, R"([{"a":1},"",{"b":2}])");
}

TEST(RecordFieldsLog, ANumberedLineIsThePrefixAndTheDecimal) {
    Log log;
    // No separator is added: the space before the number belongs to the prefix, so an empty prefix
    // gives the bare number. The last two values are the lowest 32-bit and the highest 64-bit
    // signed integers, which must print in full.
    logNumbered("waveGenerationCountIList ", 2);
    logNumbered(" a iss ", -2147483648LL);
    logNumbered("", 9223372036854775807LL);
    EXPECT_EQ(log.takeLines(), (Lines{"waveGenerationCountIList 2", " a iss -2147483648", "9223372036854775807"}));
}

} // namespace
} // namespace vexo
