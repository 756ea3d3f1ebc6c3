// The retention content files as read: entries that would charge for nothing are left out
// with a line that names the file and the entry.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/json/json_reader.h"
#include "retention/retention_content.h"

namespace vexo {
namespace {

// A bought spin that landed on a segment without a prize took its coins and paid nothing.
TEST(RetentionContent, AWheelSegmentThatNamesNoPrizeIsLeftOut) {
    const JsonParseResult parsed = parseJson(R"({"segments": [
        {"ID": 0, "ProbabilityPercent": 10, "Angle": 0},
        {"ID": 3, "ProbabilityPercent": 10, "Angle": 45},
        {"ID": 9, "ProbabilityPercent": 10, "Angle": 90},
        {"ID": 16, "ProbabilityPercent": 10, "Angle": 135},
        {"ID": 8, "ProbabilityPercent": 10, "Angle": 180}
    ]})");
    ASSERT_TRUE(parsed.ok());
    Log log;
    const std::vector<BonusItem> wheel = readWheel(parsed.value());
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0].ID, 3);
    EXPECT_EQ(wheel[1].ID, 8);
    const auto lines = log.takeLines();
    for (const char* said : {"Content: wheel.json segment 1 \"ID\" 0 names no prize of the wheel; the entry is left out",
                             "Content: wheel.json segment 3 \"ID\" 9 names no prize of the wheel; the entry is left out",
                             "Content: wheel.json segment 4 \"ID\" 16 names no prize of the wheel; the entry is left out"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << said;
}

} // namespace
} // namespace vexo
