/*
 * Puts a panel's opacity at its start value on each showing and lets a routine step it to the
 * other end. awake has to find the CanvasGroup first: without one no routine starts, so autoHide
 * does not act either.
 */
#include "ui/screen_fader.h"

#include <algorithm>

namespace vexo {

namespace {
constexpr float kStep = 0.03f;
constexpr float kFirstWait = 0.1f;
} // namespace

ScreenFader::ScreenFader() {
    field("isForward", isForward);
    field("speed", speed);
    field("cg", cg);
    field("autoHide", autoHide);
}

void ScreenFader::awake() {
    cg = gameObject().getComponent<CanvasGroup>();
    if (!cg)
        Debug::logWarning("ScreenFader on \"" + gameObject().name() + "\" has no CanvasGroup; it will not fade");
}

void ScreenFader::onEnable() {
    if (!cg)
        return;
    cg->alpha = isForward ? 0.0f : 1.0f;
    // The direction is passed by value, so changing isForward during a fade does not turn it
    // round.
    startRoutine(fade(isForward));
}

void ScreenFader::onDisable() {
    if (cg)
        cg->alpha = isForward ? 0.0f : 1.0f;
}

Routine ScreenFader::fade(bool in) {
    co_await seconds(kFirstWait);
    // Kept within 0..1, as an opacity is: the last step lands exactly on the end value.
    while (cg && (in ? cg->alpha < 1.0f : cg->alpha > 0.0f)) {
        // Fading in, step 33 gives about 0.99 and step 34 would give 1.02, which is cut to 1 and
        // ends the loop.
        cg->alpha = std::clamp(cg->alpha + (in ? kStep : -kStep), 0.0f, 1.0f);
        co_await seconds(speed);
    }
    if (autoHide)
        gameObject().setActive(false);
}

} // namespace vexo
