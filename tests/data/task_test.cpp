/*
 * Checks how a Task is filled from a VexoMap and how copyConstructor carries a task over. Maps are
 * built from JSON text, so the rows also cover the map's own conversions. Problems are not thrown
 * but logged, and a local Log collects the lines for comparison.
 */
#include "data/task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/vexo_map.h"
#include "platform/base/log.h"

namespace vexo {
namespace {

struct TaskCase {
    const char* json;
    int32_t type;
    const char* name;
    int32_t count;
    const char* objectives;
};

TEST(MissionTaskRecord, ReadsItsFourKeys) {
    // In the last row the text "2" becomes 2, 4.5 becomes 4 because a half goes to the even
    // neighbour, and numbers given for the texts become "7" and "1.5".
    const TaskCase cases[] = {
        {R"({})", 0, "", 0, ""},
        // The fallbacks of 1 apply only to null, not to an absent key.
        {R"({"name": "Rescue"})", 0, "Rescue", 0, ""},
        {R"({"type": null, "count": null, "name": null})", 1, "", 1, ""},
        {R"({"type": 3, "name": "Hold", "count": 12, "objectives": "Hold the bridge"})", 3, "Hold", 12,
            "Hold the bridge"},
        {R"({"type": "2", "count": 4.5, "name": 7, "objectives": 1.5})", 2, "7", 4, "1.5"},
    };
    for (const TaskCase& c : cases) {
        VexoMap map = VexoMap::fromJsonText(c.json);
        Task task(&map);
        EXPECT_EQ(task.type, c.type) << c.json;
        EXPECT_EQ(task.name, c.name) << c.json;
        EXPECT_EQ(task.count, c.count) << c.json;
        EXPECT_EQ(task.objectives, c.objectives) << c.json;
        EXPECT_EQ(task.currentCount, 0);
        EXPECT_FALSE(task.isCompleted);
    }
}

TEST(MissionTaskRecord, UnconvertibleCountLogsAndTakesTheFallback) {
    VexoMap map = VexoMap::fromJsonText(R"({"count": "many", "type": 2})");
    Log log;
    Task task(&map);
    // Text that is no number ends up at 1, as null does, and the other keys are still read.
    EXPECT_EQ(task.count, 1);
    EXPECT_EQ(task.type, 2);
    EXPECT_EQ(log.takeLines(),
        std::vector<std::string>{"Exception while converting to int: text \"many\" is not a decimal integer"});
}

TEST(MissionTaskRecord, MissingMapLogsAndGivesTheEmptyTask) {
    Log log;
    Task task(nullptr);
    EXPECT_EQ(log.takeLines(),
        std::vector<std::string>{"Mission :: Stage :: tasks :: constructor : enemy map is null"});
    EXPECT_EQ(task.type, 0);
    EXPECT_EQ(task.count, 0);
    EXPECT_TRUE(task.name.empty());
}

TEST(MissionTaskRecord, CopyTakesTheObjectiveAndResetsProgressOnly) {
    Task source;
    source.type = 4;
    source.name = "Source";
    source.count = 9;
    source.currentCount = 5;
    source.isCompleted = true;
    source.objectives = "Destroy 9 tanks";

    Task target;
    target.name = "Target";
    target.currentCount = 3;
    target.isCompleted = true;
    target.copyConstructor(&source);
    // The name and the completed flag keep the target's values; only type, count and objectives
    // come over, and progress restarts at 0.
    EXPECT_EQ(target.type, 4);
    EXPECT_EQ(target.count, 9);
    EXPECT_EQ(target.objectives, "Destroy 9 tanks");
    EXPECT_EQ(target.currentCount, 0);
    EXPECT_EQ(target.name, "Target");
    EXPECT_TRUE(target.isCompleted);

    Log log;
    // A non-zero progress is set first, so that a reset by the null copy would show.
    target.currentCount = 2;
    target.copyConstructor(nullptr);
    EXPECT_EQ(log.takeLines(), std::vector<std::string>{"Mission :: Stage :: tasks :: constructor :task is null"});
    EXPECT_EQ(target.currentCount, 2);
    EXPECT_EQ(target.type, 4);
}

} // namespace
} // namespace vexo
