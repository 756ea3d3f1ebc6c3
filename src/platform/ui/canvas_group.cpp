/*
 * Folds the enabled groups from an object up towards its root into one opacity or one yes/no
 * answer, through a shared upward walk that a visitor can end early.
 */
#include "platform/ui/canvas_group.h"

#include "platform/engine/game_object.h"

namespace vexo {

namespace {
// Visits the enabled groups from `object` upwards; the visitor returns false to stop.
template <class Visit>
void forEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
            // either.
            if (!g->enabled())
                continue;
            // A group that ignores its parents still counts itself; the walk ends before the next
            // ancestor.
            if (!visit(*g) || g->ignoreParentGroups)
                stop = true;
        }
        if (stop)
            return;
    }
}
} // namespace

float groupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    forEachGroup(object, [&](const CanvasGroup& g) {
        // Alphas of 0.5 here and 0.5 on the parent give 0.25; clamping first keeps a group from
        // brightening what it holds.
        alpha *= clamp01(g.alpha);
        return true;
    });
    return alpha;
}

bool groupsInteractable(const GameObject& object) {
    bool result = true;
    forEachGroup(object, [&](const CanvasGroup& g) {
        result = g.interactable;
        return result;
    });
    return result;
}

bool groupsReceiveRaycasts(const GameObject& object) {
    bool result = true;
    forEachGroup(object, [&](const CanvasGroup& g) {
        result = g.blocksRaycasts;
        return result;
    });
    return result && groupAlpha(object) > 0.0f;
}

} // namespace vexo
