/*
 * Starts a rewarded video and pays for a finished one. The two halves meet in the ads manager's
 * single callback slot: the offer fills it, and the caller's callback is expected to lead to the
 * payment.
 */
#include "ui/rewarded_cash.h"

#include <string>

#include "ads/vexo_ads_manager.h"
#include "core/event_manager.h"
#include "core/game_controller.h"
#include "platform/ui/text.h"
#include "ui/congrats_ui_controller.h"
#include "ui/menu_services.h"
#include "ui/ui_pop_up_manager.h"

namespace vexo {

bool offerRewardedVideo(Engine& engine, std::function<void(int32_t)> onFinished) {
    GameController& hub = GameController::Instance(engine);
    VexoAdsManager* ads = hub.adsManager.get();
    if (ads) {
        // Stored before the video is requested, so it is in place however soon the video ends. A
        // callback still waiting from an earlier offer is replaced.
        ads->rewardedVideoCB = std::move(onFinished);
        if (ads->ShowRewardedVideo(2) || ads->ShowRewardedVideo(1))
            return true;
        ads->rewardedVideoCB = nullptr;
    }
    if (UIPopUpManager* popups = hub.uiPopUpManager.get())
        popups->NotEnoughText("Video Not Available !!!");
    return false;
}

void payRewardedVideo(Engine& engine) {
    Debug::log(" rewarded video complete main menu");
    GameController& hub = GameController::Instance(engine);
    // Paid before UpdateStoreUI, so a display refreshed by it can read the new balance. The steps
    // below depend on optional hub members; without them the cash is still paid.
    MenuServices::of(engine).payCash(kVideoRewardCash);
    if (EventManager* events = hub.eventManager.get())
        events->UpdateStoreUI();
    if (VexoAdsManager* ads = hub.adsManager.get())
        ads->rewardedVideoCB = nullptr;
    if (UIPopUpManager* popups = hub.uiPopUpManager.get())
        if (GameObject* window = popups->InitAndGetRewardPopup())
            if (auto* congrats = window->getComponent<CongratsUIController>(); congrats && congrats->reward)
                congrats->reward->text = std::to_string(kVideoRewardCash);
}

} // namespace vexo
