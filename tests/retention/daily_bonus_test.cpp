/*
 * Checks the seven-day bonus calendar, first through its manager and then on the screen in the
 * menu scene. Collecting through the manager moves the stored day on, stores the moment and arms a
 * reminder, and later launches compare that moment with the clock to decide whether the bonus is
 * ready. The screen tests start from BonusScreen, which can prepare the stored state in a first
 * launch before the menu's own. Moving the clock and playing frames are separate steps, and a
 * bonus that falls due while the game runs needs both.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "retention/daily_bonus_manager.h"
#include "retention/daily_bonus_ui_controller.h"
#include "retention/retention_device.h"
#include "ui/rewardpopup_ui_controller.h"
#include "ui/ui_screens_handler.h"

namespace vexo {
namespace {

using namespace test;

// Looks the manager up through the hub at each call, so that no reference is carried over a
// launch.
DailyBonusManager& bonus(Device& d) { return *d.hub().dailyBonusManager; }

// Collects through the manager alone, as the screen does after paying.
void collect(Device& d) { bonus(d).UpdateNextDay(); }

TEST(DailyBonus, AFreshInstallIsReadyAndTheFirstCollectionStoresDayTwoAndArmsTheReminder) {
    Device d;
    d.launch();
    EXPECT_TRUE(bonus(d).bonusReady);
    EXPECT_EQ(bonus(d).currentDay, 1);
    EXPECT_EQ(bonus(d).rewardItemsList.size(), 7u) << "the shipped calendar";
    collect(d);
    EXPECT_EQ(d.prefs().getInt("DailyBonusStarted"), 1);
    EXPECT_EQ(d.prefs().getInt("DailyBonusDay"), 2);
    EXPECT_EQ(d.prefs().getInt("DailyBonusDay1isclaimed"), 1) << "lower-case claim key";
    EXPECT_FALSE(d.prefs().hasKey("DailyBonusDay1isClaimed"));
    // The moment is stored as text, so it is parsed back before it is compared. The two seconds
    // leave room for the time between storing and reading.
    const auto stored = DateTimeCode::parse(d.prefs().getString("DailyBonusTime"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_LT(std::chrono::abs(d.engine().clock().now() - *stored), std::chrono::seconds(2)) << "now";
    EXPECT_FALSE(bonus(d).bonusReady);
    const LocalNotification* reminder = d.notification(Constants::DAILY_BONUS_NOTIFICATION_ID);
    ASSERT_NE(reminder, nullptr);
    // A whole day, 86400 seconds, from the collection. The repeat of 0 below means that it comes
    // once and has to be armed again by the next collection.
    EXPECT_NEAR(d.dueIn(Constants::DAILY_BONUS_NOTIFICATION_ID).count(), 86400, 1);
    EXPECT_EQ(reminder->title, "Daily Bonus");
    EXPECT_EQ(reminder->text, "Daily Bonus is Ready");
    EXPECT_EQ(reminder->repeat.count(), 0);
}

TEST(DailyBonus, ReadinessAtLaterStartsCountsWholeDaysSinceTheLastCollection) {
    struct Case {
        std::chrono::system_clock::duration after;
        bool ready;
    };
    // The limit itself counts: a minute short of 24 hours is not ready, exactly 24 hours is. Ten
    // days away still offer day 2, as the day moves on by collecting and not by the calendar.
    const Case cases[] = {
        {hours(23) + minutes(59), false},
        {hours(24), true},
        {hours(24 * 10), true},
    };
    for (const Case& c : cases) {
        Device d;
        d.launch();
        collect(d);
        d.advance(c.after);
        d.launch();
        EXPECT_EQ(bonus(d).bonusReady, c.ready) << std::chrono::duration_cast<minutes>(c.after).count() << " min";
        EXPECT_EQ(bonus(d).currentDay, 2) << "no day is skipped, however long the absence";
        EXPECT_TRUE(d.logged("oldDate: "));
        EXPECT_TRUE(d.logged("Difference: "));
    }
}

TEST(DailyBonus, AfterTheLastDayTheCalendarHasEndedAndIsNeverReadyAgain) {
    Device d;
    d.launch();
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(bonus(d).bonusReady) << "day " << day;
        collect(d);
        // The last round also waits 24 hours and launches again. The bonus that is not ready after
        // the loop is thus due to the stored day 8, one past the seven entries, and not to a day
        // still running.
        d.advance(hours(24));
        d.launch();
    }
    EXPECT_EQ(d.prefs().getInt("DailyBonusDay"), 8);
    EXPECT_FALSE(bonus(d).bonusReady);
    d.advance(hours(24 * 30));
    d.launch();
    EXPECT_FALSE(bonus(d).bonusReady);
    EXPECT_EQ(bonus(d).getItemByDay(8), nullptr);
}

TEST(DailyBonus, AClockSetBackOrAnotherTimeZoneNeverPaysOneDayTwice) {
    Device d;
    {
        ZoneScope zone("UTC0");
        d.launch();
        collect(d);
    }
    {
        // Nine hours east: local midnight comes sooner, but a day is 24 hours of the code's UTC.
        ZoneScope zone("JST-9");
        // Twenty hours after the collection the bonus must still wait, whatever the local date
        // says. Four more hours complete the 24 and day 2 is collected.
        d.advance(hours(20));
        d.launch();
        EXPECT_FALSE(bonus(d).bonusReady);
        d.advance(hours(4));
        d.launch();
        EXPECT_TRUE(bonus(d).bonusReady);
        collect(d);
    }
    // Counted from the collection of day 2, the clock now goes to -48 hours, then by 71 to +23,
    // then to +24. Only the last makes the bonus ready, so the time spent behind the stored moment
    // earns nothing.
    d.advance(-hours(48));
    d.launch();
    EXPECT_FALSE(bonus(d).bonusReady) << "a clock set back makes no day";
    d.advance(hours(48 + 23));
    d.launch();
    EXPECT_FALSE(bonus(d).bonusReady) << "23 hours after the collection, in real terms";
    d.advance(hours(1));
    d.launch();
    EXPECT_TRUE(bonus(d).bonusReady);
    EXPECT_EQ(bonus(d).currentDay, 3);
}

TEST(DailyBonus, AStoredMomentThatIsNoCodeReadsAsNowAndWaitsAWholeDay) {
    Device d;
    d.launch();
    // A collection has to come first, since a fresh install is ready without any stored moment.
    collect(d);
    d.prefs().setString("DailyBonusTime", "yesterday");
    // Thirty hours would be enough after a readable moment. The unreadable one counts as the
    // moment it is found, at the launch below, so the day starts there.
    d.advance(hours(30));
    d.launch();
    EXPECT_FALSE(bonus(d).bonusReady);
    EXPECT_TRUE(d.logged("is not a date-time code"));
}

// The screen, in the real menu scene.
struct BonusScreen {
    Device device;
    DailyBonusUIController* screen = nullptr;
    UIScreensHandler* handler = nullptr;

    // `before` runs on a launch of the managers alone, before the menu's launch.
    explicit BonusScreen(std::function<void(Device&)> before = {}) {
        // The preparation works on the managers, so they need a launch of their own first. The
        // menu's launch then reads what it left in the preferences.
        if (before) {
            device.launch();
            before(device);
        }
        device.launch(true);
        // Plays just past the opener's delay, so a ready bonus has already opened its screen when
        // the constructor returns. Tests can check screenId() at once.
        device.play(DailyBonusOpener::kOpenDelay + 0.1);
        screen = device.engine().findObjectOfType<DailyBonusUIController>(true);
        handler = device.engine().findObjectOfType<UIScreensHandler>();
    }
    int screenId() const { return toInt(handler->screenId); }
};

TEST(DailyBonusScreen, OpensByItselfOverTheMainMenuWhenABonusIsReadyAndShowsTodayFirst) {
    BonusScreen s;
    ASSERT_NE(s.screen, nullptr);
    EXPECT_EQ(s.screenId(), toInt(ScreenId::DailyBonus));
    // The cards are counted from the day on offer and not from day 1, so index 0 is today's card.
    const DailyBonusRewardItemUI& first = *s.screen->listOfItemUI[0];
    EXPECT_EQ(first.dayText->text, "DAY 1");
    EXPECT_EQ(first.rewardVal->text, "100");
    EXPECT_EQ(first.rewardImg->sprite, "icons/cash");
    const DailyBonusRewardItemUI& second = *s.screen->listOfItemUI[1];
    EXPECT_EQ(second.dayText->text, "DAY 2");
    EXPECT_EQ(second.rewardImg->sprite, "icons/coin") << "the first kind with an amount";
}

TEST(DailyBonusScreen, StaysShutWhenNoBonusIsReadyAndOpensOnceTheDayComesWhileTheMenuShows) {
    // Day 1 is collected before the menu starts, so the next bonus is 24 hours away and the opener
    // leaves the main menu showing.
    BonusScreen s(collect);
    EXPECT_EQ(s.screenId(), toInt(ScreenId::MainMenu));
    s.device.advance(hours(24));
    // The opener looks at the clock only now and then, so a full check period has to be played
    // after the clock has moved.
    s.device.play(DailyBonusOpener::kCheckPeriod + 0.1);
    EXPECT_EQ(s.screenId(), toInt(ScreenId::DailyBonus));
    EXPECT_EQ(s.screen->listOfItemUI[0]->dayText->text, "DAY 2");
}

TEST(DailyBonusScreen, ADayThatComesWhileAnotherScreenShowsOpensItWhenTheMainMenuShowsNext) {
    BonusScreen s(collect);
    s.handler->setScreen(ScreenId::Settings);
    s.device.advance(hours(24));
    // Three check periods give the opener several chances to open the bonus over the settings, and
    // it must take none of them.
    s.device.play(DailyBonusOpener::kCheckPeriod * 3);
    EXPECT_EQ(s.screenId(), toInt(ScreenId::Settings)) << "the screen on show is left alone";
    s.handler->setScreen(ScreenId::MainMenu);
    s.device.play(0.2);
    EXPECT_EQ(s.screenId(), toInt(ScreenId::DailyBonus));
    EXPECT_EQ(s.screen->listOfItemUI[0]->dayText->text, "DAY 2");
}

TEST(DailyBonusScreen, CollectingPaysEveryKindInOrderAndTheGiftShowsTheLast) {
    BonusScreen s;
    // The amounts stand in the order of the kinds, cash at index 0 and coins at index 1. The entry
    // is changed after the screen has opened, so CollectReward must read the manager's entry and
    // not the text on the card.
    bonus(s.device).rewardItemsList[0].reward = {100, 50, 0, 0};
    StoreManager& store = s.device.store();
    s.screen->CollectReward();
    EXPECT_EQ(store.GetTotalCashCount(), 100);
    EXPECT_EQ(store.GetTotalCoinsCount(), 50);
    auto* gift = s.screen->rewardClaimUI->getComponent<RewardpopupUIController>();
    EXPECT_TRUE(s.screen->rewardClaimUI->activeSelf());
    EXPECT_EQ(gift->reward->sprite, "icons/coin") << "the coins came second";
    // The coins' index in the reward list, the last one with an amount; the zeros after it are
    // passed over.
    EXPECT_EQ(gift->rewardType, 1);
    EXPECT_EQ(s.device.prefs().getInt("DailyBonusDay"), 2);

    // The totals stay as they are, so the button must already be off while the gift is showing.
    EXPECT_FALSE(s.screen->collectButton->press()) << "a second press is refused";
    EXPECT_EQ(store.GetTotalCashCount(), 100);
    // The gift waits for the player's OK with what was paid, then leads back to the main menu.
    s.device.play(3.0);
    EXPECT_EQ(s.screenId(), toInt(ScreenId::DailyBonus));
    ASSERT_TRUE(s.screen->rewardClaimUI->activeInHierarchy());
    EXPECT_TRUE(gift->reward->drawn());
    ASSERT_TRUE(gift->amount);
    EXPECT_TRUE(gift->amount->drawn());
    EXPECT_EQ(gift->amount->text, "50");
    ASSERT_TRUE(s.screen->rewardClaimUI->findChild("OK")->getComponent<Button>()->press());
    EXPECT_EQ(s.screenId(), toInt(ScreenId::MainMenu));
    EXPECT_FALSE(s.screen->rewardClaimUI->activeInHierarchy());
}

// What the row shows: the day of each card shown, its word, and the middle of the row.
struct Row {
    std::vector<std::string> days, words;
    float middle = 0;
};
// Reads the cards as they are laid out on the screen. It takes the left edge of the first shown
// card and the right edge of the last, so the list must run from left to right. Edges at 100 and
// 700 would give a middle of 400; with no card shown the middle stays 0.
Row rowOf(const DailyBonusUIController& screen) {
    Row row;
    float left = 0, right = 0;
    for (const Ref<DailyBonusRewardItemUI>& card : screen.listOfItemUI) {
        if (!card->gameObject().activeSelf())
            continue;
        const Rect r = rectTransformOf(card->gameObject())->worldRect();
        if (row.days.empty())
            left = r.x;
        right = r.x + r.width;
        row.days.push_back(card->dayText->text);
        // A card without a status text gives a word of its own, so it cannot pass for a card whose
        // status is empty.
        row.words.push_back(card->status ? card->status->text : "<no word>");
    }
    row.middle = (left + right) / 2;
    return row;
}

// Reopened after a claim, the row is the one shown before it (centred, no card gone): the
// claimed day marked, the next one "TOMORROW", and COLLECT shown disabled.
TEST(DailyBonusScreen, ReopenedAfterAClaimTheRowStaysWithTheClaimedDayMarkedAndCollectDisabled) {
    struct Case {
        int claimed; // days collected before the screen opens
        std::vector<std::string> days, words;
    };
    const std::vector<std::string> week{"DAY 1", "DAY 2", "DAY 3", "DAY 4", "DAY 5", "DAY 6", "DAY 7"};
    // The row begins with the day claimed last: after two claims day 1 is gone and six cards are
    // left. After the seventh only that card remains, and no card says "TOMORROW". Days and words
    // must have one entry for each card shown.
    for (const Case& c : {Case{1, week, {"CLAIMED", "TOMORROW", "", "", "", "", ""}},
                          Case{2, {"DAY 2", "DAY 3", "DAY 4", "DAY 5", "DAY 6", "DAY 7"},
                               {"CLAIMED", "TOMORROW", "", "", "", ""}},
                          Case{7, {"DAY 7"}, {"CLAIMED"}}}) {
        BonusScreen s([&](Device& d) {
            // UpdateNextDay does not ask whether a day has passed, so several days can be
            // collected at one moment. The last collection is then fresh, and the bonus is not
            // ready at the menu's launch.
            for (int day = 1; day <= c.claimed; ++day)
                collect(d);
        });
        // If the opener had shown the screen by itself, setScreen below would not be a reopening
        // after a claim.
        ASSERT_EQ(s.screenId(), toInt(ScreenId::MainMenu)) << c.claimed;
        const float screenMiddle = rectTransformOf(s.screen->gameObject())->worldRect().center().x;
        s.handler->setScreen(ScreenId::DailyBonus);
        const Row row = rowOf(*s.screen);
        EXPECT_EQ(row.days, c.days) << c.claimed;
        EXPECT_EQ(row.words, c.words) << c.claimed;
        EXPECT_NEAR(row.middle, screenMiddle, 0.5f) << c.claimed;
        const DailyBonusRewardItemUI& first = *s.screen->listOfItemUI[0];
        // Both parts are used right below, so the test stops here if the card lacks one of them.
        ASSERT_TRUE(first.tile && first.claimedMark);
        EXPECT_EQ(first.tile->sprite, DailyBonusRewardItemUI::kClaimedSprite);
        EXPECT_TRUE(first.claimedMark->activeSelf());
        EXPECT_FALSE(s.screen->collectButton->interactable) << c.claimed;
        EXPECT_FALSE(s.screen->collectButton->press());
        // The collections above went through the manager, which moves the day on without paying.
        // Any cash here would have come from the screen.
        EXPECT_EQ(s.device.store().GetTotalCashCount(), 0) << "nothing paid by the reopened screen";
    }
}

// Before a claim the row starts with today, centred however many days are left.
TEST(DailyBonusScreen, ARowOfTheDaysLeftIsCentredWithTodayFirstAndCollectLive) {
    BonusScreen s([](Device& d) {
        collect(d);
        // An hour more than the day that must pass after day 1, so day 2 is on offer at the menu's
        // launch and the screen opens by itself with six days left.
        d.advance(hours(25));
    });
    ASSERT_EQ(s.screenId(), toInt(ScreenId::DailyBonus));
    const Row row = rowOf(*s.screen);
    EXPECT_EQ(row.days, (std::vector<std::string>{"DAY 2", "DAY 3", "DAY 4", "DAY 5", "DAY 6", "DAY 7"}));
    EXPECT_EQ(row.words, (std::vector<std::string>{"TODAY", "", "", "", "", ""}));
    EXPECT_NEAR(row.middle, rectTransformOf(s.screen->gameObject())->worldRect().center().x, 0.5f);
    const DailyBonusRewardItemUI& first = *s.screen->listOfItemUI[0];
    ASSERT_TRUE(first.tile && first.claimedMark);
    EXPECT_EQ(first.tile->sprite, DailyBonusRewardItemUI::kTodaySprite);
    EXPECT_FALSE(first.claimedMark->activeSelf());
    EXPECT_TRUE(s.screen->collectButton->interactable);
}

TEST(DailyBonusScreen, WithTheCalendarEndedCollectOnlyReturnsToTheMainMenu) {
    BonusScreen s([](Device& d) {
        d.prefs().setInt("DailyBonusStarted", 1);
        // Day 8 is one past the last entry, the state that seven collections leave behind.
        d.prefs().setInt("DailyBonusDay", 8);
    });
    EXPECT_EQ(s.screenId(), toInt(ScreenId::MainMenu));
    s.handler->setScreen(ScreenId::DailyBonus);
    EXPECT_EQ(s.screen->listOfItemUI[0]->dayText->text, "DAY 7") << "the last day, claimed";
    EXPECT_FALSE(s.screen->listOfItemUI[1]->gameObject().activeSelf()) << "no card beyond the end";
    // Called directly and not through the button, so the method itself must cope with having no
    // entry for the day: it pays nothing and the stored day stays at 8.
    s.screen->CollectReward();
    EXPECT_EQ(s.screenId(), toInt(ScreenId::MainMenu));
    EXPECT_EQ(s.device.store().GetTotalCashCount(), 0);
    EXPECT_EQ(s.device.prefs().getInt("DailyBonusDay"), 8);
}

TEST(DailyBonusRewardItemUI, WithoutAnEntryItLogsAndKeepsWhatItShowed) {
    BonusScreen s;
    DailyBonusRewardItemUI& card = *s.screen->listOfItemUI[0];
    // The card was filled with day 1 when the screen opened, and a null entry must leave that text
    // in place.
    card.setData(nullptr);
    EXPECT_EQ(card.dayText->text, "DAY 1");
    EXPECT_TRUE(s.device.logged("VEXO :  Daily bonus Reward Item is null"));
}

} // namespace
} // namespace vexo
