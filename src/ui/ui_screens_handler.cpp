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

std::optional<int> UIScreensHandler::backKeyScreen(int current) {
    using enum ScreenId;
    switch (static_cast<ScreenId>(current)) {
    case MainMenu: return toInt(ExitDialog);
    case MissionSelection: return toInt(Store);
    case LevelSelection: case Settings: case ExitDialog: case CharacterSelection: case DailyLoginSpin:
    case DailyTasks: case Achievements:
        return toInt(MainMenu);
    case Store: case WeaponSelection: return toInt(LevelSelection);
    default: return std::nullopt;
    }
}

int UIScreensHandler::backButtonScreen(int current, int id) {
    using enum ScreenId;
    switch (static_cast<ScreenId>(current)) {
    case MainMenu: return toInt(ExitDialog);
    case MissionSelection: case LevelSelection: return toInt(MainMenu);
    case Store: case WeaponSelection: return toInt(LevelSelection);
    default: return id;
    }
}

void UIScreensHandler::start() {
    if (SoundController* sound = GameController::Instance(engine()).soundController.get())
        sound->PlayMainMenuMusic();
}

void UIScreensHandler::update() {
    if (!engine().service<Input>().getKeyDown(KeyCode::Escape))
        return;
    playButtonClick(engine());
    if (std::optional<int> next = backKeyScreen(screenId))
        setScreen(*next);
}

void UIScreensHandler::BackPressed(int id) { setScreen(backButtonScreen(screenId, id)); }

GameObject* UIScreensHandler::screen(int id) const {
    if (id < 0 || id >= static_cast<int>(allScreens.size()))
        return nullptr;
    return allScreens[static_cast<size_t>(id)].get();
}

void UIScreensHandler::setScreen(int id) {
    GameObject* next = screen(id);
    if (!next) {
        Debug::logWarning("UIScreensHandler: no screen with id " + std::to_string(id));
        return;
    }
    if (screenFader)
        screenFader->gameObject().setActive(true);
    if (GameObject* current = screen(screenId))
        current->setActive(false);
    screenId = id;
    next->setActive(true);
    if (auto* topBar = engine().findObjectOfType<ScreenSwitchListener>())
        topBar->showBtnAccordingToScreen(screenId);
}

} // namespace vexo
