// Rewarded-video results gone wrong, for every screen that asks for one, in the scenes the
// game builds: a result the ad service reports twice, a result after the asking component
// is gone, and a result around a scene load. A watched video pays at most once, and never
// into a component that is gone (the asker is held as a Ref; AddressSanitizer watches the
// rest).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ads/google_mobile_ads_implement.h"
#include "gameplay/retry_ui_controller.h"
#include "platform/combat/damage_object.h"
#include "platform/combat/health_system.h"
#include "platform/combat/menu_manager.h"
#include "platform/combat/player_combat.h"
#include "platform/engine/date_time_code.h"
#include "platform/prefs/prefs.h"
#include "platform/services/ad_stage.h"
#include "platform/services/ad_switches.h"
#include "platform/ui/button.h"
#include "scenes/game/game_scene.h"
#include "scenes/game_scenes.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/store_scene.h"
#include "support/recorder.h"
#include "ui/main_menu_ui_controller.h"
#include "ui/not_enough_credit_ui.h"
#include "ui/top_bar_ui_controller.h"

namespace vexo {
namespace {

using test::runFrames;

// The cash windows are one component, asked from each place that opens one.
enum class Asker {
    MainMenu,
    TopBar,
    StoreCashWindow,      // the store screen of the main menu
    StoreSceneCashWindow, // the "Store" scene
    SaveMe,
    SaveMeCashWindow,
    InGameStoreCashWindow // the stage's store, opened from the game-over menu
};
// Who reports the reward: the video-ad service's finished result (code 1), or AdMob's
// rewarded event while the service's own video was skipped (code 2).
enum class Channel { VideoService, AdMob };
enum class Trouble {
    Twice,                // the same result again a second later
    TwiceInOneFrame,      // the same result twice in one frame
    AgainAfterTheNextAsk, // the same result again while the next video, to be skipped, plays
    AskerDestroyed,       // the asking component's object destroyed while the video plays
    SceneLoaded,          // another scene loaded while the video plays
    LoadInTheResultsFrame // a scene load asked for in the frame the result arrives
};

const char* name(Asker a) {
    switch (a) {
    case Asker::MainMenu: return "MainMenu";
    case Asker::TopBar: return "TopBar";
    case Asker::StoreCashWindow: return "StoreCashWindow";
    case Asker::StoreSceneCashWindow: return "StoreSceneCashWindow";
    case Asker::InGameStoreCashWindow: return "InGameStoreCashWindow";
    case Asker::SaveMe: return "SaveMe";
    case Asker::SaveMeCashWindow: return "SaveMeCashWindow";
    }
    return "?";
}
const char* name(Channel c) { return c == Channel::VideoService ? "VideoService" : "AdMob"; }
const char* name(Trouble t) {
    switch (t) {
    case Trouble::Twice: return "Twice";
    case Trouble::TwiceInOneFrame: return "TwiceInOneFrame";
    case Trouble::AgainAfterTheNextAsk: return "AgainAfterTheNextAsk";
    case Trouble::AskerDestroyed: return "AskerDestroyed";
    case Trouble::SceneLoaded: return "SceneLoaded";
    case Trouble::LoadInTheResultsFrame: return "LoadInTheResultsFrame";
    }
    return "?";
}

bool inStage(Asker a) { return a == Asker::SaveMe || a == Asker::SaveMeCashWindow || a == Asker::InGameStoreCashWindow; }

const char* sceneOf(Asker a) {
    if (inStage(a))
        return kGameScene;
    return a == Asker::StoreSceneCashWindow ? kStoreScene : kMainMenuScene;
}

// What one watched video grants: cash on the ledger, or one continue of the fight.
int32_t grant(Asker a) {
    switch (a) {
    case Asker::MainMenu:
    case Asker::TopBar: return 500;
    case Asker::StoreCashWindow:
    case Asker::StoreSceneCashWindow:
    case Asker::SaveMeCashWindow:
    case Asker::InGameStoreCashWindow: return NotEnoughCreditUI::kVideoReward;
    case Asker::SaveMe: return 1;
    }
    return 0;
}

struct Case {
    Asker asker;
    Channel channel;
    Trouble trouble;
    bool paysOnce; // else nothing is paid: the asker is gone when the result comes

    std::string label() const {
        return std::string(name(asker)) + "_" + name(channel) + "_" + name(trouble);
    }
};

// The scene of the asking screen, as a launch reaches it, with the stand-ins answering at
// once (latency 0) and the ads manager and the AdMob adapter past their start-up.
struct World {
    Engine engine;
    Asker asker;
    Ref<Component> askingComponent;
    int continues = 0;
    double askedAt = 0.0;

    explicit World(Asker a) : asker(a) {
        // Today's daily bonus already collected, so its screen does not open over the menu.
        engine.prefs().setInt("DailyBonusStarted", 1);
        engine.prefs().setString("DailyBonusTime", DateTimeCode::text(engine.clock().now()));
        engine.prefs().setInt("TotalCash", 0);
        set("latency", "0");
        registerGameScenes(engine);
        engine.loadScene(sceneOf(a));
        engine.applyPendingLoads();
        seconds(2.0);
        if (inStage(a))
            dieAndOpenTheSaveMePanel();
    }

    void set(const char* switchName, const char* value) { ASSERT_TRUE(setAdSwitch(engine, switchName, value)); }
    void seconds(double s) { runFrames(engine, static_cast<int>(s * 30 + 0.5)); }

    GameObject* find(const std::string& path) { return engine.find(path); }
    void press(const std::string& path) {
        GameObject* object = find(path);
        ASSERT_NE(object, nullptr) << path;
        Button* button = object->getComponent<Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->press()) << path;
    }

    // Past the countdown, one blow the player cannot guard kills; the kit opens "GameOver".
    void dieAndOpenTheSaveMePanel() {
        seconds(4.0);
        auto* player = engine.findObjectOfType<PlayerCombat>();
        ASSERT_NE(player, nullptr);
        DamageObject blow;
        blow.damage = player->health()->MaxHp;
        blow.DefenceOverride = true;
        player->Hit(blow);
        auto* menus = engine.findObjectOfType<MenuManager>();
        ASSERT_NE(menus, nullptr);
        for (int frame = 0; frame < 30 * 10 && !menus->isOpen("GameOver"); ++frame)
            runFrames(engine, 1);
        ASSERT_TRUE(menus->isOpen("GameOver"));
        auto* retry = engine.findObjectOfType<RetryUIController>();
        ASSERT_NE(retry, nullptr);
        retry->onContinue.connect([this] { ++continues; });
    }

    // Presses the screen's video button, as the player would.
    void ask() {
        askedAt = engine.time().unscaledTime;
        switch (asker) {
        case Asker::MainMenu:
            press("Offers/WatchVideo");
            press("WatchAdPanel/Panel/WatchVideo");
            askingComponent = Ref<Component>(engine.findObjectOfType<MainMenuUIController>());
            break;
        case Asker::TopBar:
            press("TopBar/WatchVideo");
            askingComponent = Ref<Component>(engine.findObjectOfType<TopBarUiController>());
            break;
        case Asker::StoreCashWindow: buyInTheStore("StoreInApp"); break;
        case Asker::StoreSceneCashWindow: buyInTheStore(nullptr); break;
        case Asker::InGameStoreCashWindow: buyInTheStore("Buttons/Store"); break;
        case Asker::SaveMe:
            press("SaveMe/ContinueWithVideo");
            askingComponent = Ref<Component>(engine.findObjectOfType<RetryUIController>());
            break;
        case Asker::SaveMeCashWindow:
            press("SaveMe/retryPressed");
            askTheCashWindow();
            break;
        }
        ASSERT_TRUE(askingComponent) << name(asker);
    }
    // A medipack the player cannot pay for opens the cash window over the store, which
    // `opener` shows first (the "Store" scene opens on it).
    void buyInTheStore(const char* opener) {
        if (opener) {
            press(opener);
            runFrames(engine, 1);
        }
        press("MediPackBuyClicked");
        askTheCashWindow();
    }
    void askTheCashWindow() {
        runFrames(engine, 1);
        auto* window = engine.findObjectOfType<NotEnoughCreditUI>();
        ASSERT_NE(window, nullptr);
        askingComponent = Ref<Component>(window);
        askedAt = engine.time().unscaledTime;
        press("NotEnoughCashUI/BottomBar/WatchVideo");
    }
    // The AdMob adapter shows its rewarded video, whose reward goes to the pending callback.
    void showAdMobVideo() {
        auto* adapter = engine.findObjectOfType<GoogleMobileAdsImplement>();
        ASSERT_TRUE(adapter && adapter->isRewardAdAvailable());
        adapter->ShowRewardBasedVideo();
    }

    int32_t granted() { return asker == Asker::SaveMe ? continues : engine.prefs().getInt("TotalCash", 0); }
    // The frame in which the first result is delivered: its services phase, before any
    // component updates, comes after the input phase where this asks for the load.
    void loadSceneInTheResultsFrame(const char* scene) {
        const double endsAt = askedAt + AdStage::kShowSeconds;
        bool asked = false;
        ScopedConnection hook = engine.phase(FramePhase::Input).connectScoped([&] {
            if (!asked && engine.time().unscaledTime + kTimeSlack >= endsAt) {
                asked = true;
                engine.loadScene(scene);
            }
        });
        while (!asked)
            runFrames(engine, 1);
    }
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.label(); }

class RewardedResults : public testing::TestWithParam<Case> {};

TEST_P(RewardedResults, AWatchedVideoPaysAtMostOnceAndNeverIntoAGoneComponent) {
    const Case& c = GetParam();
    World w(c.asker);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    if (c.channel == Channel::AdMob)
        w.set("video.result", "skipped");
    if (c.trouble == Trouble::Twice)
        w.set("repeat", "1");
    if (c.trouble == Trouble::TwiceInOneFrame)
        w.set("repeat", "0");
    if (c.trouble == Trouble::AgainAfterTheNextAsk)
        w.set("repeat", "2");

    w.ask();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    if (c.channel == Channel::AdMob)
        w.showAdMobVideo();
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    switch (c.trouble) {
    case Trouble::Twice:
    case Trouble::TwiceInOneFrame: w.seconds(AdStage::kShowSeconds + 2.0); break;
    case Trouble::AgainAfterTheNextAsk:
        w.seconds(AdStage::kShowSeconds + 0.2);
        ASSERT_EQ(w.granted(), grant(c.asker)) << "the first report pays";
        w.set("video.result", "skipped");
        w.set("repeat", "off");
        w.ask();
        w.seconds(AdStage::kShowSeconds + 1.0);
        break;
    case Trouble::AskerDestroyed:
        w.seconds(1.0);
        w.askingComponent->gameObject().destroy();
        w.seconds(AdStage::kShowSeconds + 1.0);
        break;
    case Trouble::SceneLoaded:
        w.seconds(1.0);
        w.engine.loadScene(kMainMenuScene);
        w.seconds(AdStage::kShowSeconds + 1.0);
        break;
    case Trouble::LoadInTheResultsFrame:
        w.loadSceneInTheResultsFrame(kMainMenuScene);
        EXPECT_EQ(w.granted(), c.paysOnce ? grant(c.asker) : 0) << "paid in the frame of the load";
        w.seconds(2.0);
        break;
    }

    EXPECT_EQ(w.granted(), c.paysOnce ? grant(c.asker) : 0);
    if (c.trouble == Trouble::AskerDestroyed || c.trouble == Trouble::SceneLoaded ||
        c.trouble == Trouble::LoadInTheResultsFrame) {
        EXPECT_FALSE(w.askingComponent) << "the asker is gone";
    }
    w.seconds(3.0);
    EXPECT_EQ(w.granted(), c.paysOnce ? grant(c.asker) : 0) << "nothing more comes later";
}

std::vector<Case> cases() {
    std::vector<Case> out;
    const Asker askers[] = {Asker::MainMenu,         Asker::TopBar, Asker::StoreCashWindow,
                            Asker::StoreSceneCashWindow, Asker::SaveMe, Asker::SaveMeCashWindow,
                            Asker::InGameStoreCashWindow};
    for (Asker a : askers) {
        out.push_back({a, Channel::VideoService, Trouble::Twice, true});
        out.push_back({a, Channel::VideoService, Trouble::TwiceInOneFrame, true});
        out.push_back({a, Channel::VideoService, Trouble::AskerDestroyed, false});
        out.push_back({a, Channel::VideoService, Trouble::SceneLoaded, false});
        out.push_back({a, Channel::VideoService, Trouble::LoadInTheResultsFrame, true});
        out.push_back({a, Channel::AdMob, Trouble::Twice, true});
        out.push_back({a, Channel::AdMob, Trouble::TwiceInOneFrame, true});
        out.push_back({a, Channel::AdMob, Trouble::AskerDestroyed, false});
    }
    // Only the menus ask again on the same screen once paid.
    for (Asker a : {Asker::MainMenu, Asker::TopBar})
        for (Channel ch : {Channel::VideoService, Channel::AdMob})
            out.push_back({a, ch, Trouble::AgainAfterTheNextAsk, true});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryAskingScreen, RewardedResults, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.label(); });

} // namespace
} // namespace vexo
