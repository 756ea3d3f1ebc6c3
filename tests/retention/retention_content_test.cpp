// The retention content files as read: entries that would charge for nothing are left out
// with a line that names the file and the entry.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "platform/json/content_file.h"
#include "platform/json/json_reader.h"
#include "retention/retention_content.h"

namespace vexo {
namespace {

// A bought spin that landed on a segment without a prize took its coins and paid nothing.
TEST(RetentionContent, AWheelSegmentThatNamesNoPrizeIsLeftOut) {
    // The text has no prizes, so the segments are checked against the built-in ones, and 0, 9 and
    // 16 are not among those. That fallback logs a line of its own, which is why the lines below
    // are searched for rather than compared as a whole.
    const JsonParseResult parsed = parseJson(R"({"segments": [
        {"ID": 0, "ProbabilityPercent": 10, "Angle": 0},
        {"ID": 3, "ProbabilityPercent": 10, "Angle": 45},
        {"ID": 9, "ProbabilityPercent": 10, "Angle": 90},
        {"ID": 16, "ProbabilityPercent": 10, "Angle": 135},
        {"ID": 8, "ProbabilityPercent": 10, "Angle": 180}
    ]})");
    ASSERT_TRUE(parsed.ok());
    // readWheel is not handed the log, so the log has to exist before the call to collect what the
    // reading says.
    Log log;
    const std::vector<BonusItem> wheel = readWheel(parsed.value()).segments;
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0].ID, 3);
    EXPECT_EQ(wheel[1].ID, 8);
    // The number in each line is the place in the file counted from 1, with dropped entries
    // counted too: ID 9 is segment 3 although segment 1 is already gone.
    const auto lines = log.takeLines();
    for (const char* said : {"Content: wheel.json segment 1 \"ID\" 0 names no prize of the wheel; the entry is left out",
                             "Content: wheel.json segment 3 \"ID\" 9 names no prize of the wheel; the entry is left out",
                             "Content: wheel.json segment 4 \"ID\" 16 names no prize of the wheel; the entry is left out"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << said;
}

// Looks for a whole line, so a line that only holds the text as a part does not count.
bool said(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The built-in prizes are what serves when the file gives none: they must be the shipped
// file's, label, message and grant alike.
TEST(RetentionContent, TheShippedWheelReadsWholeAndItsPrizesAreTheBuiltInOnes) {
    const std::optional<JsonValue> root = loadContentFile(Resources(), "wheel");
    ASSERT_TRUE(root.has_value());
    Log log;
    const WheelContent wheel = readWheel(*root);
    // An empty log also proves that the prizes came from the file: the fallback to the built-in
    // ones logs a line, and without this check the comparison below would pass on the fallback as
    // well.
    EXPECT_EQ(log.takeLines(), std::vector<std::string>{});
    EXPECT_EQ(wheel.prizes, builtInWheelPrizes());
    EXPECT_EQ(wheel.segments.size(), 8u);
}

// Each case is one prize entry beside a good one; the bad one and the segment that names
// it are left out, each with its line, and nothing else is.
TEST(RetentionContent, ABadPrizeIsLeftOutWithItsFileAndEntryAndSoIsItsSegment) {
    struct Case {
        const char* prize;
        const char* line;
    };
    // The limits differ by field: an amount starts at 1, a pack at 0. Cash needs "amount" even
    // when a "pack" is given, as the grant decides which field is read.
    const Case cases[] = {
        {R"({"ID": 5, "label": "5", "message": "m", "grant": "gems", "amount": 5})",
         "\"grant\" gems is none of cash, coins, spins, mediPacks, armourPack"},
        {R"({"ID": 5, "label": "5", "message": "m", "grant": "cash", "amount": 0})", "\"amount\" is below 1"},
        {R"({"ID": 5, "label": "5", "message": "m", "grant": "cash", "pack": 1})", "\"amount\" is missing"},
        {R"({"ID": 5, "label": "5", "message": "m", "grant": "armourPack", "pack": -1})", "\"pack\" is below 0"},
        {R"({"ID": 5, "label": "", "message": "m", "grant": "coins", "amount": 5})", "\"label\" is empty"},
        {R"({"ID": 5, "label": 5, "message": "m", "grant": "coins", "amount": 5})", "\"label\" is not a text"},
        {R"({"ID": 5, "label": "5", "grant": "coins", "amount": 5})", "\"message\" is missing"},
        {R"({"ID": 1, "label": "5", "message": "m", "grant": "coins", "amount": 5})",
         "repeats the \"ID\" 1 of an earlier prize"},
        {R"(["ID", 5])", "is not an object"},
    };
    for (const Case& c : cases) {
        // The case goes in as the second prize, hence "prize 2" in its line. No case leaves a
        // usable prize 5, the repeated ID 1 and the bare array included, so the segment for 5 is
        // dropped each time.
        const std::string file = std::string(R"({"prizes": [
            {"ID": 1, "label": "1", "message": "one", "grant": "spins", "amount": 1},
            )") + c.prize + R"(],
            "segments": [{"ID": 1, "ProbabilityPercent": 50, "Angle": 0}, {"ID": 5, "ProbabilityPercent": 50, "Angle": 180}]})";
        const JsonParseResult parsed = parseJson(file);
        ASSERT_TRUE(parsed.ok()) << c.prize;
        Log log;
        const WheelContent wheel = readWheel(parsed.value());
        ASSERT_EQ(wheel.prizes.size(), 1u) << c.prize;
        EXPECT_EQ(wheel.prizes[0], (WheelPrize{1, "1", "one", PrizeGrant::Spins, 1}));
        ASSERT_EQ(wheel.segments.size(), 1u) << c.prize;
        EXPECT_EQ(wheel.segments[0].ID, 1);
        const std::string prizeLine = std::string("Content: wheel.json prize 2 ") + c.line + "; the entry is left out";
        // Compared as a whole, so an extra line fails too. The prize's line comes first, ahead of
        // the segment that depends on it.
        EXPECT_EQ(log.takeLines(),
                  (std::vector<std::string>{
                      prizeLine,
                      "Content: wheel.json segment 2 \"ID\" 5 names no prize of the wheel; the entry is left out"}))
            << c.prize;
    }
}

TEST(RetentionContent, AWheelWithoutAPrizeThatReadsTakesTheBuiltInPrizes) {
    const char* segments = R"("segments": [{"ID": 2, "ProbabilityPercent": 100, "Angle": 45}])";
    struct Case {
        std::string prizes;
        std::string line;
    };
    // A fragment that is not empty ends in its own comma, so the joined text is valid JSON in each
    // case. They cover a missing key, an empty list, an object in place of a list, and a list
    // whose one entry does not read.
    const Case cases[] = {
        {"", "Content: wheel.json has no \"prizes\"; the built-in prizes are used"},
        {R"("prizes": [],)", "Content: wheel.json has no prize that reads; the built-in prizes are used"},
        {R"("prizes": {"1": {}},)", "Content: wheel.json has no prize that reads; the built-in prizes are used"},
        {R"("prizes": [{"ID": 2}],)", "Content: wheel.json has no prize that reads; the built-in prizes are used"},
    };
    for (const Case& c : cases) {
        const JsonParseResult parsed = parseJson("{" + c.prizes + segments + "}");
        ASSERT_TRUE(parsed.ok()) << c.prizes;
        Log log;
        const WheelContent wheel = readWheel(parsed.value());
        EXPECT_EQ(wheel.prizes, builtInWheelPrizes()) << c.prizes;
        ASSERT_EQ(wheel.segments.size(), 1u) << "its segment names a built-in prize: " << c.prizes;
        // Only searched for, as an entry that does not read adds a line of its own.
        EXPECT_TRUE(said(log.takeLines(), c.line)) << c.prizes;
    }
}

} // namespace
} // namespace vexo
