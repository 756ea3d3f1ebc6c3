/*
 * Implements the shared sound, dimming and refresh steps; the sound controller and the picture are
 * optional, and an absent one is skipped.
 */
#include "economy/loadout_common.h"

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "platform/ui/image.h"
#include "ui/sound_controller.h"

namespace vexo {

void playStoreProduct(Engine& engine) {
    if (SoundController* sound = GameController::Instance(engine).soundController.get())
        sound->PlayStoreProduct();
}

// Unlocking writes white, so the same call also brings back a picture dimmed earlier.
void showLockedLook(const Ref<GameObject>& picture, bool locked) {
    if (Image* image = picture ? picture->getComponent<Image>() : nullptr)
        image->color = locked ? Color{0.35f, 0.38f, 0.48f, 1.0f} : Color::white();
}

void raiseStoreUpdate(Engine& engine) { EventManager::UIUpdate(engine).emit(); }

} // namespace vexo
