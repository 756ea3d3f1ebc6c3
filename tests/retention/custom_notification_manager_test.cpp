/*
 * Checks which reminders are pending after a launch, when they fall due and what happens once they
 * are shown. Each test moves the Device's clock by hand and then plays a moment, since a due
 * reminder is shown while the game runs, and relaunches to see what is scheduled again. The
 * pending list is turned into Rows, so that a whole schedule is compared at once, order included.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "retention/custom_notification_manager.h"
#include "retention/retention_device.h"

namespace vexo {
namespace {

using namespace test;

// One pending reminder in comparable form: both times are in seconds, with dueIn counted from the
// clock's present moment and a repeat of 0 for a single one.
struct Row {
    int id;
    int64_t dueIn;
    int64_t repeat;
    std::string title;

    bool operator==(const Row&) const = default;
};

std::vector<Row> rows(Device& d) {
    std::vector<Row> out;
    for (const LocalNotification& n : d.engine().service<LocalNotifications>().pending()) {
        const auto due = std::chrono::duration_cast<std::chrono::seconds>(n.due - d.engine().clock().now()).count();
        // The seconds that passed since scheduling round down.
        out.push_back({n.id, (due + 30) / 60 * 60, n.repeat.count(), n.title});
    }
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row. It
// makes a failed comparison readable.
void PrintTo(const Row& r, std::ostream* os) { *os << r.id << " in " << r.dueIn << " every " << r.repeat << " " << r.title; }

TEST(CustomNotificationManager, TheFirstLaunchSchedulesEveryReminderAndLaterLaunchesOnlyTheThreeHourOne) {
    Device d;
    d.launch();
    const std::string game = Constants::GAME_NAME(d.engine());
    const std::vector<Row> first{{3, 86400, 0, "Free Spin Bonus"},
                                 {5, 86400, 0, "Daily Task"},
                                 {9, 10800, 0, "Champ!!!"},
                                 {10, 43200, 43200, game}};
    EXPECT_EQ(rows(d), first);
    EXPECT_EQ(d.prefs().getInt("Notification1"), 1);
    const LocalNotification* quarter = d.notification(Constants::QUARTER_NOTIFICATION_ID);
    ASSERT_NE(quarter, nullptr);
    EXPECT_EQ(quarter->text, "Are you scared to defend country assets.??");
    EXPECT_EQ(d.notification(Constants::ALLTIME_NOTIFICATION_ID)->text, "Get ready for exciting surprise");

    // The schedule is the phone's: it outlives the launch, and this launch sets only the
    // three-hour reminder again.
    d.advance(std::chrono::hours(2));
    d.launch();
    // Two hours are 7200 seconds: 86400 becomes 79200 and 43200 becomes 36000, while reminder 9 is
    // back at its full 10800.
    EXPECT_EQ(rows(d), (std::vector<Row>{{3, 79200, 0, "Free Spin Bonus"},
                                         {5, 79200, 0, "Daily Task"},
                                         {9, 10800, 0, "Champ!!!"},
                                         {10, 36000, 43200, game}}));
    for (const LocalNotification& n : d.engine().service<LocalNotifications>().pending())
        EXPECT_EQ(n.style, (NotificationStyle{{255, 68, 68, 255}, true, true, true})) << n.id;
    // Shown ones leave it: the three-hour reminder a launch later, three hours on.
    d.advance(std::chrono::hours(3));
    // This lets the old run show reminder 9 before the relaunch, which then schedules it again.
    // That is why four rows are pending and the new run's log has no line for it.
    d.play(0.1);
    d.launch();
    EXPECT_EQ(d.loggedCount("LocalNotifications :: shown 9"), 0) << "shown in the run before";
    EXPECT_EQ(rows(d).size(), 4u);
}

TEST(CustomNotificationManager, ADueReminderIsShownOnceAndKeptForTheWindowsToast) {
    Device d;
    d.launch();
    EXPECT_FALSE(d.engine().service<LocalNotifications>().lastShown().has_value());
    d.advance(std::chrono::hours(3));
    // Moving the clock shows nothing by itself; the reminder comes up in the frames played here.
    d.play(0.1);
    const auto& shown = d.engine().service<LocalNotifications>().lastShown();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->id, Constants::QUARTER_NOTIFICATION_ID);
    EXPECT_EQ(shown->title, "Champ!!!");
    EXPECT_EQ(d.notification(Constants::QUARTER_NOTIFICATION_ID), nullptr) << "a single one leaves the schedule";
    EXPECT_TRUE(d.logged("LocalNotifications :: shown 9 \"Champ!!!\""));
}

TEST(CustomNotificationManager, ASecondManagerRemovesItself) {
    Device d;
    d.launch();
    d.engine().buildBatch([&] { d.engine().createObject("Copy").addComponent<CustomNotificationManager>(); });
    // The copy is gone after a moment of play, and the hub must still hold a manager afterwards.
    d.play(0.1);
    EXPECT_EQ(d.engine().find("Copy"), nullptr);
    EXPECT_NE(d.hub().customNotificationManager.get(), nullptr);
}

} // namespace
} // namespace vexo
