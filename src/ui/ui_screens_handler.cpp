/*
 * Shows one numbered screen at a time and finds where Back leads from it. allScreens and m_routes
 * are parallel lists indexed by screen id, and addScreen grows them together. The Escape key in
 * update() and the top bar's BackPressed() look up a route by the current screenId, and both end
 * in setScreen(), which makes the switch.
 */
#include "ui/ui_screens_handler.h"

#include <string>

#include "core/game_controller.h"
#include "platform/input/input.h"
#include "ui/hub_shortcuts.h"
#include "ui/screen_fader.h"
#include "ui/screen_switch_listener.h"
#include "ui/sound_controller.h"

namespace vexo {

UIScreensHandler::UIScreensHandler() {
    field("allScreens", allScreens);
    field("screenId", screenId);
    field("screenFader", screenFader);
}

void UIScreensHandler::addScreen(GameObject& screen, ScreenRoutes routes) {
    allScreens.emplace_back(screen);
    m_routes.push_back(routes);
}

const ScreenRoutes* UIScreensHandler::routesOf(ScreenId id) const {
    const int i = toInt(id);
    // Checked against m_routes and not allScreens, so a screen without a route entry gives null:
    // the back key then leads nowhere and the back button takes the fallback.
    return i >= 0 && i < static_cast<int>(m_routes.size()) ? &m_routes[static_cast<size_t>(i)] : nullptr;
}

std::optional<ScreenId> UIScreensHandler::backKeyScreen() const {
    const ScreenRoutes* routes = routesOf(screenId);
    return routes ? routes->backKey : std::nullopt;
}

ScreenId UIScreensHandler::backButtonScreen(ScreenId fallback) const {
    const ScreenRoutes* routes = routesOf(screenId);
    return routes && routes->backButton ? *routes->backButton : fallback;
}

void UIScreensHandler::start() {
    if (SoundController* sound = GameController::Instance(engine()).soundController.get())
        sound->PlayMainMenuMusic();
}

void UIScreensHandler::update() {
    if (!engine().service<Input>().getKeyDown(KeyCode::Escape))
        return;
    playButtonClick(engine());
    if (std::optional<ScreenId> next = backKeyScreen())
        setScreen(*next);
}

void UIScreensHandler::BackPressed(ScreenId fallback) { setScreen(backButtonScreen(fallback)); }

GameObject* UIScreensHandler::screen(ScreenId id) const {
    const int i = toInt(id);
    if (i < 0 || i >= static_cast<int>(allScreens.size()))
        return nullptr;
    return allScreens[static_cast<size_t>(i)].get();
}

void UIScreensHandler::setScreen(ScreenId id) {
    GameObject* next = screen(id);
    if (!next) {
        Debug::logWarning("UIScreensHandler: no screen with id " + std::to_string(toInt(id)));
        return;
    }
    if (screenFader)
        screenFader->gameObject().setActive(true);
    // Hidden before the new one is shown: when `id` is already current, both are the same object,
    // and the other order would leave it off.
    if (GameObject* current = screen(screenId))
        current->setActive(false);
    // Changed before activation, so code that runs as the screen appears reads the new id.
    screenId = id;
    next->setActive(true);
    if (auto* topBar = engine().findObjectOfType<ScreenSwitchListener>())
        topBar->showBtnAccordingToScreen(screenId);
}

} // namespace vexo
