/*
 * Plays the stage-complete show as two chains that onEnable() starts side by side. In one, each
 * tween's end starts the next step: top bar, badge, then stars. The other is a timed routine that
 * fades in the middle background and hands over to the exit, which slides bars and badge away,
 * fades and messages callBackRoot. The chains do not wait for each other, so a changed duration in
 * one has to be checked against the other.
 */
#include "gameplay/complete_animation_controller.h"

#include "core/game_controller.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_to.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/sound_controller.h"

namespace vexo {

namespace {

constexpr float kBarsInSeconds = 0.8f;
constexpr float kBadgeInSeconds = 0.8f;
constexpr float kStarSeconds = 0.4f;
constexpr float kBarsOutSeconds = 1.0f;
constexpr float kBadgeOutSeconds = 0.6f;

void setAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* g = group.get())
        g->alpha = alpha;
}
float alphaOf(const Ref<CanvasGroup>& group) { return group ? group->alpha : 1.0f; }

void show(const Ref<Image>& image) {
    if (image)
        image->gameObject().setActive(true);
}

} // namespace

CompleteAnimationController::CompleteAnimationController() {
    expose("PlayStars", &CompleteAnimationController::PlayStars);
    expose("SetCallBack", &CompleteAnimationController::SetCallBack);
}

void CompleteAnimationController::awake() {
    // These resting values must be read before onEnable() starts moving the elements, because the
    // exit and onDisable() return to them.
    if (top)
        TopBarDefaultPos = top->anchoredPosition();
    if (bottom)
        bottomDefaultPos = bottom->anchoredPosition();
    if (badge) {
        badgeScaleDefault = badge->localScale();
        m_badgeDefaultPos = badge->anchoredPosition();
    }
}

void CompleteAnimationController::onEnable() {
    // Resets the time scale so that a paused or slowed stage does not carry over into the show.
    engine().setTimeScale(1.0f);
    setAlpha(middleBg, 0.0f);
    setAlpha(bg, 0.0f);
    playClip(0);
    // The callback tests its handle because the component may be gone by the time the tween ends.
    if (top)
        tween::anchorPosY(*top, kBarsShownY, kBarsInSeconds).onComplete([self = Ref(this)] {
            if (self)
                self->showBadge();
        });
    if (bottom)
        tween::anchorPosY(*bottom, -kBarsShownY, kBarsInSeconds).onComplete([self = Ref(this)] {
            if (self && self->textDesc)
                self->textDesc->setActive(true);
        });
    startRoutine("Entrance", entrance());
}

void CompleteAnimationController::showBadge() {
    // The stars start from the end of the badge's tween, so without a badge this chain stops here.
    if (!badge)
        return;
    badge->gameObject().setActive(true);
    tween::scale(*badge, {1, 1, 1}, kBadgeInSeconds).setEase(Ease::OutBounce).onComplete([self = Ref(this)] {
        if (self)
            self->PlayStars();
    });
    playClip(1);
}

Routine CompleteAnimationController::entrance() {
    // One second lets the 0.8 s slide of the bars finish before the background starts to fade in.
    co_await seconds(1.0f);
    // About ten steps of 0.1, each 0.04 s apart, make a fade of roughly 0.4 s.
    while (alphaOf(middleBg) < 1.0f) {
        setAlpha(middleBg, alphaOf(middleBg) + 0.1f);
        co_await seconds(0.04f);
    }
    engine().setTimeScale(1.0f);
    co_await seconds(1.0f);
    startRoutine("PlayReverseAnimation", PlayReverseAnimation());
}

void CompleteAnimationController::PlayStars() {
    // Exactly the first three stars are used; a shorter list plays none, and further entries are
    // ignored.
    if (stars.size() < 3)
        return;
    PlayStarSound();
    show(stars[0]);
    Sequence timeline = tween::sequence(*this);
    // The two intervals add up to 0.4 s before the first star grows, although it is switched on
    // and its sound played at once.
    timeline.prependInterval(0.2f).prependInterval(0.2f);
    const Ref<CompleteAnimationController> self(this);
    // Appended steps run one after another, so with three stars the sequence lasts 0.4 + 3 * 0.4 =
    // 1.6 s. Each callback switches on the next star just before its own tween starts.
    for (size_t i = 0; i < 3; ++i) {
        if (Image* star = stars[i].get())
            timeline.append(tween::scale(star->transform(), {1, 1, 1}, kStarSeconds).setEase(Ease::InBounce));
        if (i + 1 < 3)
            timeline.appendCallback([self, next = stars[i + 1]] {
                show(next);
                if (self)
                    self->PlayStarSound();
            });
    }
}

void CompleteAnimationController::PlayStarSound() {
    if (SoundController* sound = GameController::Instance(engine()).soundController.get())
        sound->PlayCollectStar();
}

Routine CompleteAnimationController::PlayReverseAnimation() {
    // The exit starts about 5 s after enabling (1 + 0.4 + 1 + 2.6). Bars, badge and stars need 0.8
    // + 0.8 + 1.6 = 3.2 s, which leaves the full picture standing for nearly 2 s.
    co_await seconds(2.6f);
    if (textDesc)
        textDesc->setActive(false);
    if (top)
        tween::anchorPosY(*top, TopBarDefaultPos.y, kBarsOutSeconds);
    if (bottom)
        tween::anchorPosY(*bottom, bottomDefaultPos.y, kBarsOutSeconds);
    engine().setTimeScale(1.0f);
    // The bars need 1 s to leave, so the badge and the background fade set off while they are
    // still halfway through.
    co_await seconds(0.5f);
    if (badge)
        tween::anchorPosY(*badge, kBadgeLeftY, kBadgeOutSeconds);
    while (alphaOf(bg) < 1.0f) {
        setAlpha(bg, alphaOf(bg) + 0.1f);
        co_await seconds(0.04f);
    }
    // Sets both groups to exactly 1, since repeated steps of 0.1 can end slightly beside it.
    setAlpha(bg, 1.0f);
    setAlpha(middleBg, 1.0f);
    while (alphaOf(middleBg) > 0.0f) {
        setAlpha(middleBg, alphaOf(middleBg) - 0.12f);
        co_await seconds(0.02f);
    }
    co_await seconds(0.2f);
    SetCallBack();
}

void CompleteAnimationController::SetCallBack() {
    if (callBackRoot)
        callBackRoot->sendMessage("PlayAnimation");
}

void CompleteAnimationController::playClip(size_t index) {
    SoundController* sound = GameController::Instance(engine()).soundController.get();
    // An index past the list or an empty entry plays nothing.
    if (sound && index < completeClips.size() && completeClips[index])
        sound->PlayGivenSound(completeClips[index]);
}

void CompleteAnimationController::onDisable() {
    // Tweens are killed before the values are reset, as one still running would move its element
    // away again. Bars and badge then stand where the next onEnable() expects them.
    Tweens& tweens = engine().service<Tweens>();
    if (top) {
        tweens.killTweensOf(*top);
        top->setAnchoredPosition(TopBarDefaultPos);
    }
    if (bottom) {
        tweens.killTweensOf(*bottom);
        bottom->setAnchoredPosition(bottomDefaultPos);
    }
    if (badge) {
        tweens.killTweensOf(*badge);
        badge->setLocalScale(badgeScaleDefault);
        badge->setAnchoredPosition(m_badgeDefaultPos);
    }
}

} // namespace vexo
