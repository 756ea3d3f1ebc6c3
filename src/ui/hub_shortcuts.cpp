/*
 * Fetches the wanted manager from the game controller at the moment of each call and forwards one
 * request to it, keeping nothing between calls.
 */
#include "ui/hub_shortcuts.h"

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "ui/sound_controller.h"

namespace vexo {

void playButtonClick() {
    if (SoundController* sound = GameController::Instance().soundController.get())
        sound->PlayButtonClick();
}

void requestInterstitial(std::string_view screenName) {
    if (VexoAdsManager* ads = GameController::Instance().adsManager.get())
        ads->showInterstitial(screenName);
}

} // namespace vexo
