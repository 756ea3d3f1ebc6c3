/*
 * Fetches the manager from the GameController on each call and tests it for null, so screens can
 * call these without checks of their own.
 */
#include "ui/hub_shortcuts.h"

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "ui/sound_controller.h"

namespace vexo {

void playButtonClick(Engine& engine) {
    if (SoundController* sound = GameController::Instance(engine).soundController.get())
        sound->PlayButtonClick();
}

void requestInterstitial(Engine& engine, std::string_view screenName) {
    if (VexoAdsManager* ads = GameController::Instance(engine).adsManager.get())
        ads->showInterstitial(screenName);
}

} // namespace vexo
