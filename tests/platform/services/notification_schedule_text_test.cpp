/*
 * Checks the text form of pending notifications in both directions. The first test writes a
 * schedule and reads it back, comparing every field; the second reads a handmade text in which one
 * good line stands among damaged ones. Reading goes line by line, so a damaged line costs only
 * itself and leaves one line in the engine's log.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/services/notification_schedule_text.h"

namespace vexo {
namespace {

// The text holds a line end and a final backslash, which must be escaped to stay on one line. The
// due count has no round ending, so a loss of precision would show.
LocalNotification sample(int id, std::string title) {
    return {id, std::move(title), "line one\nline two\\", WallClock::TimePoint(WallClock::Duration(1'700'000'000'123'456'789)),
            std::chrono::seconds(43200), NotificationStyle{{255, 68, 0, 128}, true, false, true}};
}

void expectSame(const LocalNotification& a, const LocalNotification& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.due, b.due);
    EXPECT_EQ(a.repeat, b.repeat);
    EXPECT_EQ(a.style, b.style);
}

TEST(NotificationScheduleText, ReadsBackWhatItWroteWithTabsLineEndsAndBackslashesInTheTexts) {
    // Ids 2 and 10 would change places if sorted as text.
    const std::vector<LocalNotification> pending{sample(2, "a\ttab"), sample(10, "plain")};
    const auto back = readNotificationSchedule(notificationScheduleText(pending), "test");
    ASSERT_EQ(back.size(), 2u);
    expectSame(back[0], pending[0]);
    expectSame(back[1], pending[1]);
}

TEST(NotificationScheduleText, LeavesOutEachLineThatDoesNotReadWholeAndKeepsTheRest) {
    Engine engine; // for the log
    const std::string good = "3\t100\t0\tFF4444FF\t1\t1\t1\tFree Spin Bonus\tready";
    // Apart from the first and last, these lines avoid id 3, so each is refused for its own flaw
    // and not as a repeat.
    const char* bad[] = {
        "3\t100\t0\tFF4444FF\t1\t1\t1\ttoo few",                // eight fields
        "x\t100\t0\tFF4444FF\t1\t1\t1\tt\tt",                   // no id
        "4\t1e3\t0\tFF4444FF\t1\t1\t1\tt\tt",                   // due not whole
        "4\t100\t-5\tFF4444FF\t1\t1\t1\tt\tt",                  // negative repeat
        "4\t100\t0\tFF44\t1\t1\t1\tt\tt",                       // short colour
        "4\t100\t0\tFF4444GG\t1\t1\t1\tt\tt",                   // not hex
        "4\t100\t0\tFF4444FF\tyes\t1\t1\tt\tt",                 // not a flag
        "4\t100\t0\tFF4444FF\t1\t1\t1\tbad \\q escape\tt",      // unknown escape
        "3\t200\t0\tFF4444FF\t1\t1\t1\tagain\tt",               // repeats id 3
    };
    std::string text = "# vexo notifications 1\n" + good + "\n";
    for (const char* line : bad)
        text += std::string(line) + "\n";
    const auto back = readNotificationSchedule(text, "notifications.txt");
    ASSERT_EQ(back.size(), 1u);
    // The title tells that the earlier of the two full lines with id 3 was kept.
    EXPECT_EQ(back[0].title, "Free Spin Bonus");
    int leftOut = 0;
    for (const std::string& line : engine.log().lines())
        if (line.find("LocalNotifications :: notifications.txt line ") != std::string::npos)
            ++leftOut;
    EXPECT_EQ(leftOut, static_cast<int>(std::size(bad)));
}

} // namespace
} // namespace vexo
