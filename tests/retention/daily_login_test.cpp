/*
 * Drives the daily login wheel through the real menu scene on a simulated device, then reads the
 * outcome back from the stored preferences, the store, the notifications, the log and the texts on
 * screen. SpinScreen does the setup: it launches the device, leaves the wheel a single prize and
 * opens the spin screen, and its press() runs a button through to the stopped wheel. Stored data
 * belongs to the Device and outlives a launch, so a second SpinScreen on the same Device is a
 * later run of the same install. Tests that look at a turning wheel call ButtonPressed directly
 * and play the frames themselves.
 */
#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "retention/achievements_manager.h"
#include "retention/daily_bonus_controller.h"
#include "retention/daily_login_manager.h"
#include "retention/daily_login_ui_controller.h"
#include "retention/leader_board_controller.h"
#include "retention/retention_device.h"
#include "ui/ui_screens_handler.h"

namespace vexo {
namespace {

using namespace test;

// The spin screen of the real menu scene, with the wheel set to always land on `prize`.
struct SpinScreen {
    // Held by reference, so the Device must be declared before the SpinScreen and outlive it.
    Device& device;
    // Belongs to the scene of this object's own launch. After a relaunch the tests take a new
    // SpinScreen instead of going on with the old one.
    DailyLoginUIController* screen = nullptr;

    explicit SpinScreen(Device& d, int prize = 1) : device(d) {
        d.launch(true);
        screen = d.engine().findObjectOfType<DailyLoginUIController>(true);
        // One entry in the list leaves the wheel nothing else to land on, so the results do not
        // depend on chance.
        screen->refBonus->BonusItems = {{prize, 100.0f, 0.0f}};
        // Past the daily bonus, which opens by itself on a fresh install.
        d.engine().findObjectOfType<UIScreensHandler>()->setScreen(ScreenId::DailyLoginSpin);
    }
    DailyLoginManager& login() { return *device.hub().dailyLoginManager; }
    std::string counter() { return screen->spinsCountText->text; }
    bool playable() { return screen->playBtn->interactable; }
    // Presses a button and plays whole seconds until the wheel stops. The cap of 120 turns a wheel
    // that never stops into a failed check instead of a hang. When the press starts no spin, as
    // with too few coins, the loop body never runs and only the last 0.1 s is played.
    void press(std::string_view action) {
        screen->ButtonPressed(action);
        for (int second = 0; second < 120 && screen->refBonus->spinning(); ++second)
            device.play(1.0);
        EXPECT_FALSE(screen->refBonus->spinning()) << "the wheel stops within two minutes";
        device.play(0.1);
    }
    // Sets the spin screen again within the same run, so a test can see what showing it does
    // without the work of a new launch.
    void show() { device.engine().findObjectOfType<UIScreensHandler>()->setScreen(ScreenId::DailyLoginSpin); }
};

TEST(DailyLogin, TheFirstStartOffersTheFreeSpinAndArmsTheReminder) {
    Device d;
    SpinScreen s(d);
    EXPECT_TRUE(s.login().isSpinAvailable);
    EXPECT_EQ(d.prefs().getInt("DailyLoginStarted"), 1);
    EXPECT_EQ(d.prefs().getInt("DailyLoginDay"), 1);
    EXPECT_TRUE(d.logged("started-"));
    // The counter adds the free spin to the stored ones: 0 stored + 1 free.
    EXPECT_EQ(s.counter(), "X 1");
    EXPECT_TRUE(s.playable());
    const LocalNotification* reminder = d.notification(Constants::DAILY_SPIN_NOTIFICATION_ID);
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->title, "Free Spin Bonus");
    EXPECT_EQ(reminder->text, "Exciting bonus is ready for you");
}

TEST(DailyLogin, StoredSpinsAreUsedBeforeTheFreeOne) {
    Device d;
    // This launch gives a store to add to. The two spins then have to survive the second launch,
    // made by SpinScreen, to be counted below.
    d.launch();
    d.store().addSpins(2);
    SpinScreen s(d);
    // 2 stored + 1 free makes 3. The press takes a stored one, which leaves 1 + 1 = 2.
    EXPECT_EQ(s.counter(), "X 3");
    s.press("Play");
    EXPECT_EQ(d.store().GetTotalSpins(), 1);
    EXPECT_EQ(s.counter(), "X 2");
    EXPECT_TRUE(s.login().isSpinAvailable);
    // The login day belongs to the free spin, so using a stored one leaves it at 1.
    EXPECT_EQ(d.prefs().getInt("DailyLoginDay"), 1);
    EXPECT_TRUE(s.screen->rewardPanel->activeSelf());
    EXPECT_EQ(s.screen->rewardText->text, "You have got 300 cash");
    EXPECT_EQ(d.store().GetTotalCashCount(), 300);
}

TEST(DailyLogin, TheFreeSpinMovesTheLoginDayOnAndComesBackAfterAWholeDay) {
    Device d;
    SpinScreen s(d);
    // Taken before the spin and compared as a difference, so steps counted earlier do not matter.
    const int before = d.hub().achievementManager->getModelWithType(3)->currentStep;
    s.press("Play");
    EXPECT_FALSE(s.login().isSpinAvailable);
    EXPECT_EQ(d.prefs().getInt("DailyLoginDay"), 2);
    // The key carries the day just claimed, 1, although DailyLoginDay has already moved on to 2.
    // The spelling matters because a stored claim is found again by its exact key.
    EXPECT_EQ(d.prefs().getInt("DailyLoginDay1isClaimed"), 1) << "capital C";
    EXPECT_FALSE(d.prefs().hasKey("DailyLoginDay1isclaimed"));
    const auto stored = DateTimeCode::parse(d.prefs().getString("DailyLoginTime"));
    ASSERT_TRUE(stored.has_value());
    // Two seconds of slack, because press() plays on for a moment after the wheel has stopped.
    EXPECT_LT(std::chrono::abs(d.engine().clock().now() - *stored), std::chrono::seconds(2));
    // The claim arms the reminder again, for 24 * 3600 = 86400 seconds ahead.
    EXPECT_NEAR(d.dueIn(Constants::DAILY_SPIN_NOTIFICATION_ID).count(), 86400, 1);
    EXPECT_FALSE(s.playable());
    EXPECT_EQ(s.counter(), "X 0");
    EXPECT_EQ(d.hub().achievementManager->getModelWithType(3)->currentStep, before + 1) << "type 3 counted";

    d.advance(hours(23));
    SpinScreen later(d);
    EXPECT_FALSE(later.login().isSpinAvailable) << "23 hours";
    // This hour passes while the app runs, so no start-up check can hand out the spin; showing the
    // screen again has to do it.
    d.advance(hours(1));
    later.show();
    EXPECT_TRUE(later.login().isSpinAvailable) << "a day later, without a new launch";
    EXPECT_EQ(later.counter(), "X 1");
    later.press("Play");
    EXPECT_EQ(d.prefs().getInt("DailyLoginDay"), 3);
    // Puts the clock about 24 hours before the second claim. The elapsed time is then negative,
    // and its size alone must not pass for a day.
    d.advance(-hours(24));
    SpinScreen setBack(d);
    EXPECT_FALSE(setBack.login().isSpinAvailable) << "a clock set back makes no day";
    // -24 + 47 leaves the clock 23 hours past the last claim. This also shows that the launch with
    // the clock set back did not store its earlier time as the claim: 47 hours would then have
    // passed and the spin would be open.
    d.advance(hours(24 + 23));
    SpinScreen stillWaiting(d);
    EXPECT_FALSE(stillWaiting.login().isSpinAvailable) << "23 hours after the last claim, in real terms";
}

TEST(DailyLogin, ReachingLoginDayFourUnlocksThePlatformAchievementOnce) {
    Device d;
    // Three claims take the login day from 1 to 4. Each turn is a new launch 24 hours after the
    // last claim, and the assert stops the test at the first day without a free spin.
    for (int day = 1; day <= 3; ++day) {
        SpinScreen s(d);
        ASSERT_TRUE(s.login().isSpinAvailable) << day;
        s.press("Play");
        s.device.play(0.2); // the platform's confirmation
        d.advance(hours(24));
    }
    EXPECT_EQ(d.prefs().getInt("DailyLoginDay"), 4);
    EXPECT_EQ(d.prefs().getInt(LeaderBoardController::unlockKey(3)), LeaderBoardController::kConfirmed);
}

// Prize 7 pays in coins, so a single balance shows both the price and the prize.
TEST(DailyLogin, ABoughtSpinCostsThreeCoinsAndTwoCoinsBuyNothing) {
    Device d;
    d.launch();
    d.store().addCoins(3);
    SpinScreen s(d, 7);
    s.press("buySpin");
    EXPECT_EQ(d.store().GetTotalCoinsCount(), 5) << "3 - 3 + the prize of 5 golds";
    EXPECT_TRUE(s.login().isSpinAvailable) << "a bought spin leaves the free one";
    // 5 - 3 = 2, one coin short of the price.
    d.store().consumeCoins(3);
    ASSERT_EQ(d.store().GetTotalCoinsCount(), 2);
    // Closes the panel left by the first spin; otherwise the last check could not tell an old
    // panel from a new one.
    s.screen->rewardOK();
    s.press("buySpin");
    EXPECT_EQ(d.store().GetTotalCoinsCount(), 2);
    EXPECT_FALSE(s.screen->rewardPanel->activeSelf()) << "the wheel did not turn";
}

// A bought spin under way, started with exactly its price in coins on a wheel that lands on
// 300 cash.
class DailyLoginBoughtSpin : public ::testing::Test {
protected:
    // Calls ButtonPressed and not press(), which would play until the wheel had stopped and leave
    // no frames to watch.
    void SetUp() override {
        d.launch();
        d.store().addCoins(3);
        s.emplace(d, 1);
        s->screen->ButtonPressed("buySpin");
        ASSERT_TRUE(spinning());
    }
    bool spinning() { return s->screen->refBonus->spinning(); }

    // Declared before s, so it is destroyed after it; s keeps a reference to it.
    Device d;
    // Optional because building a SpinScreen launches the device, and that has to wait until SetUp
    // has stored the coins.
    std::optional<SpinScreen> s;
};

// Each frame's writes are one commit, so a run killed after any frame keeps what the frames
// so far wrote: the coins and the prize must change in the same frame.
TEST_F(DailyLoginBoughtSpin, TakesItsCoinsInTheFrameThatPaysItsPrize) {
    int frames = 0;
    // 3000 frames of 1/30 s are 100 seconds, the limit for a wheel that does not stop.
    while (spinning() && frames < 3000) {
        d.play(1.0 / 30.0);
        ++frames;
        const int coins = d.store().GetTotalCoinsCount();
        const int cash = d.store().GetTotalCashCount();
        // Just two states are allowed: nothing settled (3 coins, 0 cash) or everything settled (0
        // coins, 300 cash). A run killed at 0 and 0 would have lost the price, and at 3 and 300 it
        // would have won for nothing.
        ASSERT_TRUE((coins == 3 && cash == 0) || (coins == 0 && cash == 300))
            << "after frame " << frames << ": " << coins << " coins, " << cash << " cash";
        // A write still pending after the frame would be missing if the run ended here, even
        // though the balance in memory looks right.
        ASSERT_FALSE(d.prefs().isPending("TotalCoins")) << frames;
    }
    // If the spin were settled in its first frame, the loop would have had no turning wheel to
    // check.
    EXPECT_GT(frames, 1) << "the wheel turns for a while";
    EXPECT_EQ(d.store().GetTotalCoinsCount(), 0);
    EXPECT_EQ(d.store().GetTotalCashCount(), 300);
}

// A spin that has started is spent, whatever happens to the screen: leaving just before the
// wheel stops, with the outcome in sight, neither keeps the spin nor skips the prize, and the
// prize shows when the screen shows again.
TEST(DailyLogin, ASpinLeftBeforeTheWheelStopsIsSpentAndItsPrizeShowsOnReturn) {
    // Each row holds exactly what its button uses up, so both balances must end at 0.
    struct Case {
        const char* name;
        const char* button;
        int storedSpins;
        int coins;
    };
    const Case cases[] = {
        {"the free spin", "Play", 0, 0},
        {"a stored spin", "Play", 1, 0},
        {"a bought spin", "buySpin", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device d;
        d.launch();
        d.store().addSpins(c.storedSpins);
        d.store().addCoins(c.coins);
        SpinScreen s(d, 1);
        s.screen->ButtonPressed(c.button);
        ASSERT_TRUE(s.screen->refBonus->spinning());
        // The arrow turns upwards to target(), so the difference shrinks as it nears the prize.
        // The loop leaves it at most 1.0 short and still moving, which the next assert confirms.
        while (s.screen->refBonus->spinning() &&
               s.screen->refBonus->target() - s.screen->refBonus->Arrow->localRotation() > 1.0f)
            d.play(1.0 / 30.0);
        ASSERT_TRUE(s.screen->refBonus->spinning()) << "left while the wheel still turns";
        s.screen->ButtonPressed("Exit");
        d.play(1.0);
        EXPECT_EQ(d.store().GetTotalCashCount(), 300) << "the prize is paid";
        EXPECT_EQ(d.store().GetTotalSpins(), 0);
        EXPECT_EQ(d.store().GetTotalCoinsCount(), 0);
        // True for the stored and the bought spin, false for the first row, where both numbers are
        // 0 and the free spin was the one used.
        EXPECT_EQ(s.login().isSpinAvailable, c.storedSpins > 0 || c.coins > 0) << "only the free spin is the day's";
        s.show();
        EXPECT_TRUE(s.screen->rewardPanel->activeSelf()) << "the prize shows on return";
        EXPECT_EQ(s.screen->rewardText->text, "You have got 300 cash");
        // On return the arrow rests on the prize, not at the angle it had when the screen was
        // left.
        EXPECT_FLOAT_EQ(s.screen->refBonus->Arrow->localRotation(), s.screen->refBonus->target());
        s.screen->rewardOK();
        s.screen->ButtonPressed("Exit");
        d.play(0.1);
        s.show();
        EXPECT_FALSE(s.screen->rewardPanel->activeSelf()) << "shown once";
        EXPECT_EQ(d.store().GetTotalCashCount(), 300) << "paid once";
    }
}

TEST(DailyLogin, EachPrizePaysAndSaysWhatTheTableSays) {
    struct Case {
        int id;
        const char* message;
        // Reads the balance this prize changes. The shield is turned into 0 or 1, so the gain is a
        // plain difference in every row.
        std::function<int(StoreManager&)> measure;
        int gain;
    };
    const Case cases[] = {
        {1, "You have got 300 cash", [](StoreManager& s) { return s.GetTotalCashCount(); }, 300},
        {2, "You have got a shield", [](StoreManager& s) { return s.isArmourPurchased(0) ? 1 : 0; }, 1},
        {3, "You have got 500 cash", [](StoreManager& s) { return s.GetTotalCashCount(); }, 500},
        {4, "You have got 3 MediKits", [](StoreManager& s) { return s.GetMediPackCount(); }, 3},
        {5, "You have got 2 MediKits", [](StoreManager& s) { return s.GetMediPackCount(); }, 2},
        {6, "You have got free spin", [](StoreManager& s) { return s.GetTotalSpins(); }, 1},
        {7, "You have got 5 golds", [](StoreManager& s) { return s.GetTotalCoinsCount(); }, 5},
        {8, "You have got 10 golds", [](StoreManager& s) { return s.GetTotalCoinsCount(); }, 10},
    };
    for (const Case& c : cases) {
        // A new device for each prize, so nothing won in one row is there in the next.
        Device d;
        SpinScreen s(d, c.id);
        const int before = c.measure(d.store());
        s.press("Play");
        EXPECT_EQ(s.screen->rewardText->text, c.message) << c.id;
        EXPECT_EQ(c.measure(d.store()) - before, c.gain) << c.id;
        // The free spin was used to win this one, so the counter goes 1 - 1 + 1 = 1 and the button
        // stays usable.
        if (c.id == 6) {
            EXPECT_EQ(s.counter(), "X 1") << "the won spin counts at once";
            EXPECT_TRUE(s.playable());
        }
    }
    Device d;
    SpinScreen s(d);
    // A marker text: if it is still there after the call, the unknown id has not touched the
    // pop-up.
    s.screen->rewardText->text = "before";
    s.screen->showRewardPopUp(9);
    EXPECT_EQ(s.screen->rewardText->text, "before") << "an unknown id pays nothing";
}

// The labels on the wheel as a player has always read them.
TEST(DailyLogin, EachSegmentShowsItsPrizesLabel) {
    Device d;
    d.launch(true);
    const DailyLoginUIController* screen = d.engine().findObjectOfType<DailyLoginUIController>(true);
    const char* labels[] = {"300\nCASH", "SHIELD",     "500\nCASH", "3\nMEDIKITS",
                            "2\nMEDIKITS", "FREE\nSPIN", "5\nGOLD",   "10\nGOLD"};
    for (int id = 1; id <= 8; ++id) {
        const GameObject* label = screen->refBonus->gameObject().findChild("Prize" + std::to_string(id));
        ASSERT_NE(label, nullptr) << id;
        // Prize ids start at 1 and the array at 0, so id 4 is compared with labels[3], the three
        // medikits.
        EXPECT_EQ(label->getComponent<Text>()->text, labels[id - 1]) << id;
    }
}

TEST(DailyLogin, APrizeOfAnArmourPackTheStoreDoesNotSellPaysNothing) {
    Device d;
    SpinScreen s(d, 9);
    // Replaces the whole prize table by one row with id 9, the id the wheel was set to land on, so
    // the spin reaches the armour branch with a pack the store lacks.
    s.screen->prizes = {{9, "9", "You have got armour", PrizeGrant::ArmourPack, 4}};
    Log log;
    s.press("Play");
    EXPECT_FALSE(d.store().isArmourPurchased(4));
    // The flag above would read false both for a stored "no" and for no entry, so the key itself
    // is checked too.
    EXPECT_FALSE(d.engine().prefs().hasKey(StoreManager::armourKey(4))) << "no stray key";
    const auto lines = log.takeLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Wheel: prize 9 names armour pack 4, which the store does not sell; nothing is paid"),
              lines.end());
}

TEST(DailyLogin, ExitLeadsToTheMainMenu) {
    Device d;
    SpinScreen s(d);
    s.screen->ButtonPressed("Exit");
    EXPECT_EQ(d.engine().findObjectOfType<UIScreensHandler>()->screenId, ScreenId::MainMenu);
}

} // namespace
} // namespace vexo
