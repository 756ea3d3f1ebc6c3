#include "gameplay/retry_ui_controller.h"

#include "ads/vexo_ads_manager.h"
#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/animated_text.h"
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
    m_videoPending = false;
}

void RetryUIController::update() {
    if (!isTimerOn)
        return;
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
    const int32_t p = price();
    if (ledger->GetTotalCashCount() < p) {
        Debug::log("Not enough cash");
        NotEnoughCreditUI::openOver(gameObject());
        return;
    }
    ledger->consumeCash(p);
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
    m_videoPending = true;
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
    m_videoPending = false;
    continueGame();
}

void RetryUIController::showNoVideo() {
    GameObject* floating = engine().instantiate(kFloatingTemplate, &gameObject());
    if (!floating) {
        Debug::logWarning(std::string("RetryUIController: the template ") + kFloatingTemplate + " is missing");
        return;
    }
    if (auto* rt = rectTransformOf(*floating))
        rt->setAnchoredPosition({0.0f, 0.0f});
    floating->transform().setLocalScale(Vec3::one());
    if (auto* text = floating->getComponent<AnimatedText>())
        text->setText(kNoVideoText);
    // The canvas is the plane of the interface: the pointer's canvas point is the place.
    const Vec2 pointer = engine().service<Input>().pointerCanvasPosition();
    floating->transform().setPosition({pointer.x, pointer.y, transform().position().z});
    floating->setActive(true);
}

void RetryUIController::continueGame() {
    close();
    onContinue.invoke();
}

void RetryUIController::cancel() {
    close();
    onGiveUp.invoke();
}

void RetryUIController::close() { gameObject().setActive(false); }

} // namespace vexo
