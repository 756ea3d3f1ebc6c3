#include "economy/loadout_common.h"

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "ui/sound_controller.h"

namespace vexo {

void playStoreProduct() {
    if (SoundController* sound = GameController::Instance().soundController.get())
        sound->PlayStoreProduct();
}

void raiseStoreUpdate() { EventManager::UIUpdate().raise(); }

} // namespace vexo
