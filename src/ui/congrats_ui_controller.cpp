/*
 * Slides the window's bars in on each enable and undoes the slide on each disable. The positions
 * read at enable are the ones disable restores, so a window shown again starts its slide from the
 * same place.
 */
#include "ui/congrats_ui_controller.h"

#include "platform/tween/tween_to.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace vexo {

CongratsUIController::CongratsUIController() {
    field("title", title);
    field("desc", desc);
    field("reward", reward);
    field("root", root);
    field("bottomBar", bottomBar);
    field("congratsBar", congratsBar);
}

// The positions must be read before the tweens start, or a moving position would be stored as the
// default. Reading them on each enable also picks up a placement made while the window was
// inactive.
void CongratsUIController::onEnable() {
    if (root)
        rootDefaultPos = root->anchoredPosition();
    if (congratsBar)
        congratsBarDefaultPos = congratsBar->anchoredPosition();
    if (bottomBar)
        bottomBarDefaultPos = bottomBar->anchoredPosition();

    if (root)
        root->setAnchoredPosition(rootDefaultPos);
    if (bottomBar)
        tween::anchorPos(*bottomBar, kBottomBarShown, kSlideSeconds).setEase(Ease::InQuad);
    // Only x is animated, so the bar keeps its height.
    if (congratsBar)
        tween::anchorPosX(*congratsBar, 0.0f, kSlideSeconds).setEase(Ease::InQuad);
}

void CongratsUIController::onDisable() {
    // A slide still running would otherwise carry on from the restored position.
    Tweens& tweens = engine().service<Tweens>();
    const auto restore = [&tweens](RectTransform* rt, Vec2 position) {
        if (!rt)
            return;
        tweens.killTweensOf(*rt);
        rt->setAnchoredPosition(position);
    };
    // A bottom bar that started at y -200 and is disabled halfway to 30 goes back to -200.
    restore(root.get(), rootDefaultPos);
    restore(congratsBar.get(), congratsBarDefaultPos);
    restore(bottomBar.get(), bottomBarDefaultPos);
}

void CongratsUIController::SetData(const std::string& tit, const std::string& des) {
    if (title)
        title->text = tit;
    if (desc)
        desc->text = des;
}

void CongratsUIController::OK() { gameObject().destroy(); }

} // namespace vexo
