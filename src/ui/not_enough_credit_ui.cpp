/*
 * Lets a player who is short of cash earn some by watching a video. openOver makes the window or
 * returns the one already up; enabling it remembers where the bars rest and slides them in, and
 * disabling it puts them back. WatchVideo hands the ads manager a callback, and a reported video
 * leads to RewardedVideoCB, which pays, opens the reward window under the same parent, destroys
 * this window and signals the interface to update.
 */
#include "ui/not_enough_credit_ui.h"

#include "ads/vexo_ads_manager.h"
#include "core/event_manager.h"
#include "core/game_controller.h"
#include "platform/tween/tween_to.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/congrats_ui_controller.h"
#include "ui/floating_notice.h"
#include "ui/menu_services.h"

namespace vexo {

namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr float kPunchSeconds = 1.2f;

// Stretched over `parent`, centred, at scale 1, not yet shown.
GameObject* makeFilling(Engine& engine, const std::string& templateName, GameObject& parent) {
    GameObject* made = engine.instantiate(templateName, &parent);
    if (!made)
        return nullptr;
    if (auto* rt = rectTransformOf(*made)) {
        rt->setAnchoredPosition({0.0f, 0.0f});
        // With anchors at the parent's corners, zero offsets put the edges exactly on the parent's
        // edges.
        rt->setOffsetMin({0.0f, 0.0f});
        rt->setOffsetMax({0.0f, 0.0f});
    }
    made->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    made->transform().setLocalScale(Vec3::one());
    return made;
}

} // namespace

NotEnoughCreditUI* NotEnoughCreditUI::shown(Engine& engine) {
    // A window whose object is no longer alive does not count, so it cannot keep a new one from
    // opening.
    for (NotEnoughCreditUI* window : engine.findObjectsOfType<NotEnoughCreditUI>())
        if (window->gameObject().isAlive())
            return window;
    return nullptr;
}

GameObject* NotEnoughCreditUI::openOver(GameObject& parent, GameObject* screen) {
    // The window already up keeps the screen it was opened for; the `screen` given to this call is
    // ignored.
    if (NotEnoughCreditUI* up = shown(parent.engine()))
        return &up->gameObject();
    GameObject* window = makeFilling(parent.engine(), "NotEnoughCashUI", parent);
    if (!window) {
        Debug::logWarning("NotEnoughCashUI: the template is missing");
        return nullptr;
    }
    // Set before the window is activated. The flag is kept apart from openedFor because a
    // destroyed screen leaves that reference empty too, and update must tell this from a window
    // opened for no screen.
    if (auto* ui = window->getComponent<NotEnoughCreditUI>(); ui && screen) {
        ui->openedFor = Ref<GameObject>(*screen);
        ui->m_closesWithScreen = true;
    }
    window->setAsLastSibling();
    window->setActive(true);
    return window;
}

void NotEnoughCreditUI::update() {
    // The window belongs to the screen it was opened for: leaving that screen closes it.
    if (m_closesWithScreen && (!openedFor || !openedFor->activeInHierarchy()))
        gameObject().destroy();
}

void NotEnoughCreditUI::onEnable() {
    // The resting places are read before the tweens start. onDisable returns the bars to them, so
    // the next enabling reads the same values and the positions do not drift.
    if (leftBar)
        leftBarDefaultPos = leftBar->anchoredPosition();
    if (bottomBar)
        bottomBarDefault = bottomBar->anchoredPosition();
    if (crossBtn)
        crossBtn->setActive(false);
    if (leftBar)
        tween::anchorPosX(*leftBar, kLeftBarShownX, kSlideSeconds).setEase(Ease::InQuad);
    if (bottomBar)
        tween::anchorPosY(*bottomBar, kBottomBarShownY, kSlideSeconds)
            .setEase(Ease::InOutBounce)
            .onComplete([self = Ref<NotEnoughCreditUI>(this)] {
                // The slide ends a second after it began, and the window or its cross may be gone
                // by then.
                if (!self || !self->crossBtn)
                    return;
                self->crossBtn->setActive(true);
                if (self->videoBtn)
                    tween::punchScale(self->videoBtn->transform(), self->crossBtn->transform().localScale(),
                                      kPunchSeconds, 6, 1.0f);
            });
}

void NotEnoughCreditUI::onDisable() {
    if (crossBtn)
        crossBtn->setActive(false);
    Tweens& tweens = engine().service<Tweens>();
    if (leftBar) {
        // Stopped before the reset, or a slide cut short by closing could go on moving the bar.
        tweens.killTweensOf(*leftBar);
        leftBar->setAnchoredPosition(leftBarDefaultPos);
    }
    if (bottomBar) {
        tweens.killTweensOf(*bottomBar);
        bottomBar->setAnchoredPosition(bottomBarDefault);
    }
}

void NotEnoughCreditUI::WatchVideo() {
    // The callback is in place before the request, so a video that reports at once still
    // pays; a refused request puts back whatever was pending.
    if (VexoAdsManager* ads = GameController::Instance(engine()).adsManager.get()) {
        videoCallBack previous = ads->rewardedVideoCB;
        ads->rewardedVideoCB = [self = Ref<NotEnoughCreditUI>(this)](int32_t type) {
            if (self)
                self->RewardedVideoCB(type);
        };
        if (ads->ShowRewardedVideo(1))
            return;
        ads->rewardedVideoCB = std::move(previous);
    }
    // Reached both when there is no ads manager and when the request was refused.
    showFloatingNotice(*this, notAvailVideoText, "Video Not Available !!!!");
}

void NotEnoughCreditUI::Cancel() { gameObject().destroy(); }

void NotEnoughCreditUI::RewardedVideoCB(int32_t) {
    // The payment comes before the update signal below, so listeners that read the totals then
    // find the new amount.
    MenuServices::of(engine()).payCash(kVideoReward);
    if (GameObject* parent = gameObject().parent())
        if (GameObject* window = makeFilling(engine(), congratsWindow, *parent)) {
            window->setActive(true);
            if (auto* congrats = window->getComponent<CongratsUIController>(); congrats && congrats->reward)
                congrats->reward->text = std::to_string(kVideoReward);
        }
    gameObject().destroy();
    EventManager::UIUpdate(engine()).emit();
}

} // namespace vexo
