/*
 * Keeps the bar's totals and buttons in step with the menu. The totals are redrawn at the start
 * and on each UIUpdate signal while the bar is enabled, and the screen handler reports switches
 * through showBtnAccordingToScreen. Button actions arrive as strings and go on to the handler, the
 * menu services or the store link.
 */
#include "ui/top_bar_ui_controller.h"

#include "core/constants.h"
#include "core/event_manager.h"
#include "platform/ui/text.h"
#include "ui/balance_view.h"
#include "ui/hub_shortcuts.h"
#include "ui/menu_services.h"
#include "ui/rewarded_cash.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

TopBarUiController::TopBarUiController() {
    field("exitBtn", exitBtn, Access::ReadOnly);
    field("backBtn", backBtn, Access::ReadOnly);
}

void TopBarUiController::onEnable() {
    // The subscription lasts as long as `m_refresh` holds it; onDisable drops it, so a hidden bar
    // does no redrawing.
    m_refresh = EventManager::UIUpdate(engine()).connectScoped(Ref<Object>(*this), [this] { updateTopBar(); });
}

void TopBarUiController::onDisable() { m_refresh.reset(); }

void TopBarUiController::start() {
    // Searches the scene only when no handler was assigned. The search may find none, in which
    // case the bar assumes the main menu and Back only clicks.
    if (!refScreenHandler)
        if (auto* handler = engine().findObjectOfType<UIScreensHandler>())
            refScreenHandler = Ref<UIScreensHandler>(*handler);
    // A scene may open on another screen than the main menu before this first frame.
    showBtnAccordingToScreen(refScreenHandler ? refScreenHandler->screenId : ScreenId::MainMenu);
    updateTopBar();
}

// An action that matches none of the names is ignored, without even a click.
void TopBarUiController::ButtonClicks(const std::string& action) {
    if (action == "RateUs") {
        playButtonClick(engine());
        engine().app().openURL(Constants::RATE_US_LINK(engine()));
    } else if (action == "Back") {
        if (refScreenHandler)
            refScreenHandler->BackPressed(kBackFallback);
        playButtonClick(engine());
    } else if (action == "LeaderBoard") {
        MenuServices::of(engine()).showLeaderboards.emit();
        playButtonClick(engine());
    } else if (action == "Achievement") {
        MenuServices::of(engine()).showAchievements.emit();
        playButtonClick(engine());
    }
}

void TopBarUiController::WatchVideo() {
    // The video may end after the bar is gone, so the callback holds a checked reference; a bare
    // `this` could dangle.
    offerRewardedVideo(engine(), [self = Ref<TopBarUiController>(*this)](int32_t type) {
        if (self)
            self->OnFinished(type);
    });
}

// The finished video's type does not matter: each pays the same.
void TopBarUiController::OnFinished(int32_t) { payRewardedVideo(engine()); }

// Shows exactly one of the two buttons: exit for MainMenu, back for any other id. Either may be
// unassigned.
void TopBarUiController::showBtnAccordingToScreen(ScreenId id) {
    ShowBackBtn(id != ScreenId::MainMenu);
    ShowExitBtn(id == ScreenId::MainMenu);
}

void TopBarUiController::ShowBackBtn(bool val) {
    if (backBtn)
        backBtn->setActive(val);
}

void TopBarUiController::ShowExitBtn(bool val) {
    if (exitBtn)
        exitBtn->setActive(val);
}

void TopBarUiController::updateTopBar() {
    showLedgerTotals(engine(), coinsCount.get(), cashCount.get(), xpCount.get());
}

} // namespace vexo
