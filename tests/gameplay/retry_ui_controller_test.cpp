// The save-me panel: the continue for cash, the timer, the continue after a video, and the
// not-enough-cash window's video.
#include <gtest/gtest.h>

#include "ads/vexo_ads_manager.h"
#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "gameplay/retry_ui_controller.h"
#include "platform/ui/image.h"
#include "scenes/common/ads_objects.h"
#include "scenes/common/persistent_managers.h"
#include "scenes/common/templates_ui.h"
#include "support/recorder.h"
#include "ui/not_enough_credit_ui.h"

namespace vexo {
namespace {

using test::runFrames;

// The save-me panel with the ledger, the event manager and the ads objects it works with. The two
// counters belong to the fixture, not the panel, so they can still be read after the panel is
// destroyed.
struct SaveMe {
    Engine engine;
    StoreManager* ledger = nullptr;
    RetryUIController* retry = nullptr;
    int continues = 0;
    int giveUps = 0;

    SaveMe() {
        registerUiTemplates(engine);
        engine.createObject("EventManager").addComponent<EventManager>();
        ledger = &engine.createObject("StoreManager").addComponent<StoreManager>();
        registerMenuLedger(engine);
        createAdsObjects(engine);
        GameObject& panel = engine.createObject("SaveMe");
        // Kept hidden during set-up and the wait for the ads manager, so the countdown has not
        // used up any of its time when a test begins.
        panel.setActive(false);
        retry = &panel.addComponent<RetryUIController>();
        retry->timerSprite = Ref<Image>(engine.createObject("timerSprite", &panel).addComponent<Image>());
        retry->onContinue.connect([this] { ++continues; });
        retry->onGiveUp.connect([this] { ++giveUps; });
        runFrames(engine, 45); // the ads manager starts its networks after a second
        panel.setActive(true);
    }
    // Closing the panel means deactivating it, so its own active flag tells whether it is still
    // up.
    bool open() const { return retry->gameObject().activeSelf(); }
    VexoAdsManager* ads() { return GameController::Instance(engine).adsManager.get(); }
};

TEST(SaveMeCash, PaysThePriceOrOpensTheNotEnoughCashWindow) {
    struct Case {
        int cash;
        int retryCount;
        bool continued;
        int cashAfter;
    };
    // The price is 500 at first and 1000 once one continue has been used. Each price is tried with
    // exactly enough cash, which leaves 0, and with one less, which leaves the cash untouched.
    const Case cases[] = {{500, 0, true, 0}, {499, 0, false, 499}, {1000, 1, true, 0}, {999, 1, false, 999}};
    for (const Case& c : cases) {
        SaveMe s;
        s.ledger->addCash(c.cash);
        s.retry->retryCount = c.retryCount;
        // Line keeping is switched on before the press, since the message is looked for in the
        // kept lines afterwards.
        s.engine.log().setKeepLines(true);
        s.retry->retryPressed();
        runFrames(s.engine, 1);
        EXPECT_EQ(s.continues, c.continued ? 1 : 0) << c.cash;
        EXPECT_EQ(s.open(), !c.continued) << c.cash;
        EXPECT_EQ(s.ledger->GetTotalCashCount(), c.cashAfter) << c.cash;
        // The window opens exactly when the payment fails, as a child of the panel, which itself
        // stays open.
        NotEnoughCreditUI* window = s.engine.findObjectOfType<NotEnoughCreditUI>();
        EXPECT_EQ(window != nullptr, !c.continued) << c.cash;
        if (window) {
            EXPECT_EQ(window->gameObject().parent(), &s.retry->gameObject());
        }
        bool logged = false;
        for (const std::string& line : s.engine.log().lines())
            logged = logged || line.find("Not enough cash") != std::string::npos;
        EXPECT_EQ(logged, !c.continued) << c.cash;
    }
}

TEST(SaveMeTimer, RunsOutInFiveSecondsOfGameTimeOnly) {
    SaveMe s;
    // With the time scale at 0, 300 frames pass without the bar moving from full.
    s.engine.setTimeScale(0.0f);
    runFrames(s.engine, 300);
    EXPECT_TRUE(s.open()) << "game time stopped, the timer too";
    EXPECT_FLOAT_EQ(s.retry->timerSprite->fillAmount(), 1.0f);
    s.engine.setTimeScale(1.0f);
    // At 30 frames a second the five seconds are 150 frames. The panel must still be open after
    // 147 and closed after 153, which leaves three frames of tolerance on either side.
    runFrames(s.engine, 30 * 5 - 3);
    EXPECT_TRUE(s.open());
    runFrames(s.engine, 6);
    EXPECT_FALSE(s.open());
    EXPECT_EQ(s.giveUps, 1);
    EXPECT_EQ(s.continues, 0);
}

TEST(SaveMeVideo, AWatchedVideoContinuesOnceEvenWhenItsResultComesTwice) {
    SaveMe s;
    s.retry->ContinueWithVideo();
    ASSERT_NE(s.ads(), nullptr);
    // The callback is held in a local variable so the test can deliver the same result twice. The
    // first call continues and closes the panel; the second must find that already done.
    videoCallBack result = s.ads()->rewardedVideoCB;
    ASSERT_TRUE(result);
    result(0);
    result(0);
    EXPECT_EQ(s.continues, 1);
    EXPECT_FALSE(s.open());
    EXPECT_EQ(s.ledger->GetTotalCashCount(), 0) << "a video continue costs nothing";
}

TEST(SaveMeVideo, AResultAfterThePanelIsGoneDoesNothing) {
    SaveMe s;
    s.retry->ContinueWithVideo();
    videoCallBack result = s.ads()->rewardedVideoCB;
    s.retry->gameObject().destroy();
    // One frame runs so the destruction is complete before the late result arrives. The callback
    // must not act on a panel that no longer exists.
    runFrames(s.engine, 1);
    result(0);
    EXPECT_EQ(s.continues, 0);
}

TEST(SaveMeVideo, AResultAfterTheTimerClosedThePanelContinuesNothing) {
    SaveMe s;
    s.retry->ContinueWithVideo();
    videoCallBack result = s.ads()->rewardedVideoCB;
    // cancel closes the panel directly, without waiting for the countdown. Here the panel object
    // still exists, so the late result has to be turned away because the panel is closed, not
    // because it is gone.
    s.retry->cancel();
    result(0);
    EXPECT_EQ(s.continues, 0);
}

TEST(SaveMeNotEnoughCash, ItsVideoPaysOneHundredOnceAlsoWhenTheResultComesTwice) {
    SaveMe s;
    s.ledger->addCash(10);
    s.retry->retryPressed();
    runFrames(s.engine, 1);
    NotEnoughCreditUI* window = s.engine.findObjectOfType<NotEnoughCreditUI>();
    ASSERT_NE(window, nullptr);
    window->WatchVideo();
    // This callback was set by the window's own WatchVideo, so it pays cash instead of continuing
    // the fight.
    videoCallBack result = s.ads()->rewardedVideoCB;
    ASSERT_TRUE(result);
    result(0);
    result(0);
    runFrames(s.engine, 1);
    // 10 + 100 = 110; the second result adds nothing. The window goes away while the panel under
    // it stays open, so the player can still choose.
    EXPECT_EQ(s.ledger->GetTotalCashCount(), 110);
    EXPECT_EQ(s.engine.findObjectOfType<NotEnoughCreditUI>(), nullptr);
    EXPECT_EQ(s.continues, 0) << "the cash pays, the player still chooses to continue";
    EXPECT_TRUE(s.open());
}

} // namespace
} // namespace vexo
