/*
 * Handles the main menu's buttons and the work done when it appears. Each enabling clears the
 * hub's shopOpened flag and schedules the rate-us window, while start schedules the banner, opens
 * the ads session and restores the language. ButtonClick turns an action name into a screen or
 * scene, and the rewarded video pays through a callback that may come later.
 */
#include "ui/main_menu_ui_controller.h"

#include "ads/vexo_ads_manager.h"
#include "core/constants.h"
#include "core/game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/dropdown.h"
#include "ui/hub_shortcuts.h"
#include "ui/menu_links.h"
#include "ui/rate_us_controller.h"
#include "ui/rewarded_cash.h"

namespace vexo {

MainMenuUIController::MainMenuUIController() {
    field("Language", Language, Access::ReadOnly);
    field("change", change, Access::ReadOnly);
    // These names must match the strings that onEnable and start pass to invoke.
    expose("ShowRateUs", &MainMenuUIController::ShowRateUs);
    expose("showBanner", &MainMenuUIController::showBanner);
}

void MainMenuUIController::onEnable() {
    GameController::Instance(engine()).shopOpened = false;
    invoke("ShowRateUs", kRateUsDelay);
}

void MainMenuUIController::start() {
    engine().setTimeScale(1.0f);
    invoke("showBanner", kBannerDelay);
    if (VexoAdsManager* ads = GameController::Instance(engine()).adsManager.get()) {
        ads->StartSession();
        ads->LogScreen("MainMenu- ", "default", 1);
    }
    setLanguage();
}

void MainMenuUIController::ButtonClick(const std::string& act) {
    using enum ScreenId;
    struct Switch {
        const char* action;
        ScreenId screen;
    };
    // "Exit" is in this table once, so the click plays once.
    static constexpr Switch kSwitches[] = {
        {"Play", LevelSelection}, {"Settings", Settings}, {"Exit", ExitDialog}, {"Weapon", WeaponSelection},
        {"DailyLogin", DailyLoginSpin}, {"DailyTask", DailyTasks}, {"WatchVideoOk", MainMenu},
        {"DailyBonus", DailyBonus}, {"Achievements", Achievements}, {"Promotions", Promotions},
    };
    // The table covers actions that only click and switch screens. Those needing more are handled
    // below, and an unknown name does nothing, not even the click.
    for (const Switch& s : kSwitches) {
        if (act == s.action) {
            playButtonClick(engine());
            showScreen(engine(), s.screen);
            return;
        }
    }
    if (act == "StoreInApp") {
        playButtonClick(engine());
        // Set before the screen is shown, so code that runs as the store opens already sees it.
        // "Store" differs from this action by leaving for a separate scene.
        GameController::Instance(engine()).shopOpened = true;
        showScreen(engine(), Store);
    } else if (act == "Store") {
        playButtonClick(engine());
        engine().loadScene(kStoreScene);
    } else if (act == "WatchVideo") {
        if (watchAdPanel)
            watchAdPanel->setActive(true);
    }
}

void MainMenuUIController::Play() { showScreen(engine(), ScreenId::MissionSelection); }

void MainMenuUIController::ratePressed() { engine().app().openURL(Constants::RATE_US_LINK(engine())); }

void MainMenuUIController::moreGamesPressed() {
    playButtonClick(engine());
    engine().app().openURL(Constants::MORE_GAMES_LINK(engine()));
}

void MainMenuUIController::PrivacyPolicyPressed() {
    playButtonClick(engine());
    engine().app().openURL(Constants::PRIVACY_POLICY(engine()));
}

void MainMenuUIController::settingPressed() { playClickClip(); }
void MainMenuUIController::InfosPressed() { playClickClip(); }

void MainMenuUIController::playClickClip() {
    if (!Constants::isSoundOn(engine()) || !clickClip)
        return;
    auto* source = gameObject().getComponent<AudioSource>();
    // The source is added on the first click that needs one, and later clicks find it again.
    if (!source)
        source = &gameObject().addComponent<AudioSource>();
    source->playOneShot(clickClip, 1.0f);
}

void MainMenuUIController::WatchVideo() {
    // The callback holds a Ref and tests it instead of capturing this, because the menu may be
    // gone when the video ends; in that case this callback pays nothing.
    const bool started = offerRewardedVideo(engine(), [self = Ref<MainMenuUIController>(*this)](int32_t type) {
        if (self)
            self->OnFinished(type);
    });
    // The panel stays open when no video started, so the player can try again.
    if (started && watchAdPanel)
        watchAdPanel->setActive(false);
}

// The type is ignored: every finished video pays the same way.
void MainMenuUIController::OnFinished(int32_t) { payRewardedVideo(engine()); }

void MainMenuUIController::setLanguage() {
    Prefs& prefs = engine().prefs();
    // On the first run there is no key, so English is both used and stored, and later runs take
    // the first branch.
    if (prefs.hasKey("Language")) {
        Language = prefs.getString("Language", "English");
    } else {
        Language = "English";
        prefs.setString("Language", "English");
    }
    change = prefs.getInt("DDValue", 0);
    // Set without notifying, since this only shows the stored choice and must not count as the
    // player changing it.
    if (dropdown)
        dropdown->setValue(change, Notify::No);
}

void MainMenuUIController::ShowRateUs() {
    GameObject* parent = gameObject().parent();
    // The window is placed under the menu's parent, beside the menu and not inside it, so a menu
    // without a parent shows none.
    if (RateUsController* rateUs = GameController::Instance(engine()).rateUsController.get(); rateUs && parent)
        rateUs->showWindow(*parent);
}

void MainMenuUIController::showBanner() {
    if (VexoAdsManager* ads = GameController::Instance(engine()).adsManager.get())
        ads->ShowBanner();
}

} // namespace vexo
