/*
 * Offers a continue against a draining timer and reports the outcome through two signals. Enabling
 * the panel fills and starts the timer, and update drains it until it runs out and gives up. Cash
 * and video both end in continueGame, the timer and the cancel button in cancel, and each of these
 * closes the panel before emitting its signal.
 */
#include "gameplay/retry_ui_controller.h"

#include "ads/vexo_ads_manager.h"
#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/floating_notice.h"
#include "ui/not_enough_credit_ui.h"

namespace vexo {

RetryUIController::RetryUIController() {
    expose("retryPressed", &RetryUIController::retryPressed);
    expose("ContinueWithVideo", &RetryUIController::ContinueWithVideo);
    expose("cancel", &RetryUIController::cancel);
    field("windowActiveTime", windowActiveTime, Access::ReadOnly);
    field("isTimerOn", isTimerOn, Access::ReadOnly);
    field("retryCount", retryCount);
    field("timer", [this] { return timerSprite ? timerSprite->fillAmount() : 0.0f; });
}

void RetryUIController::onEnable() {
    windowActiveTime = static_cast<float>(engine().time().time);
    if (detail)
        detail->text = kDetail;
    isTimerOn = true;
    if (timerSprite)
        timerSprite->setFillAmount(1.0f);
}

void RetryUIController::onDisable() {
    windowActiveTime = static_cast<float>(engine().time().time);
    if (detail)
        detail->text = kDetail;
    isTimerOn = false;
    // Drops a video still awaited, so a result arriving after the panel closes is ignored by
    // RewardedVideoCallBack.
    m_videoPending = false;
}

void RetryUIController::update() {
    if (!isTimerOn)
        return;
    // The image's fill amount is the timer's only state. Draining 0.2 per second empties a full
    // image in 5 seconds; with no image the fill counts as 0 and the first update gives up.
    float fill = timerSprite ? timerSprite->fillAmount() : 0.0f;
    fill -= kTimerDrainPerSecond * engine().time().deltaTime;
    if (timerSprite)
        timerSprite->setFillAmount(fill);
    if (fill <= 0.0f) {
        isTimerOn = false;
        cancel();
    }
}

void RetryUIController::retryPressed() { ContinueWithCashOrGold(); }

void RetryUIController::ContinueWithCashOrGold() {
    StoreManager* ledger = GameController::Instance(engine()).storeManager.get();
    if (!ledger) {
        Debug::logWarning("RetryUIController: no ledger, the continue is not sold");
        return;
    }
    // The price grows by 500 with each count: a retryCount of 0 costs 500 and 2 costs 1500.
    // Holding exactly the price is enough.
    const int32_t p = price();
    if (ledger->GetTotalCashCount() < p) {
        Debug::log("Not enough cash");
        NotEnoughCreditUI::openOver(gameObject());
        return;
    }
    ledger->consumeCash(p);
    // Refreshed after the cash is taken, so the display can show the reduced amount.
    if (EventManager* events = GameController::Instance(engine()).eventManager.get())
        events->UpdateStoreUI();
    continueGame();
}

void RetryUIController::ContinueWithVideo() {
    VexoAdsManager* ads = GameController::Instance(engine()).adsManager.get();
    if (!ads) {
        showNoVideo();
        return;
    }
    // Set before the video is requested, so that a result delivered during the call itself is
    // accepted.
    m_videoPending = true;
    // The callback is stored in the ads manager and may outlive this panel, hence the Ref that is
    // tested before use.
    ads->rewardedVideoCB = [self = Ref<RetryUIController>(this)](int32_t type) {
        if (self)
            self->RewardedVideoCallBack(type);
    };
    if (!ads->ShowRewardedVideo(1))
        showNoVideo();
}

void RetryUIController::RewardedVideoCallBack(int32_t) {
    if (!m_videoPending)
        return;
    // Cleared before continuing, so a second result for the same video stops at the check above.
    m_videoPending = false;
    continueGame();
}

void RetryUIController::showNoVideo() {
    if (!showFloatingNotice(*this, kFloatingTemplate, kNoVideoText))
        Debug::logWarning(std::string("RetryUIController: the template ") + kFloatingTemplate + " is missing");
}

void RetryUIController::continueGame() {
    // Closing comes first, so listeners run with the panel already inactive and may show something
    // else.
    close();
    onContinue.emit();
}

void RetryUIController::cancel() {
    close();
    onGiveUp.emit();
}

void RetryUIController::close() { gameObject().setActive(false); }

} // namespace vexo
