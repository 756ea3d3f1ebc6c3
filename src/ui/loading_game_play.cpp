/*
 * Shows the loading screen before asking for the stage scene, then requests the interstitial and
 * hides the banner if there is an ads manager.
 */
#include "ui/loading_game_play.h"

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "ui/menu_links.h"

namespace vexo {

void LoadingGamePlay::LoadScene() {
    showScreen(engine(), ScreenId::Loading);
    LoadNextScene();
    if (VexoAdsManager* ads = GameController::Instance(engine()).adsManager.get()) {
        ads->showInterstitial("LoadingGamePlay");
        ads->HideBanner("AdMob");
    }
}

void LoadingGamePlay::LoadNextScene() {
    engine().loadScene(kStageScene);
}

} // namespace vexo
