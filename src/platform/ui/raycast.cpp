/*
 * Finds what lies under a canvas point. One walk visits the active objects of the canvases in draw
 * order, bottom first; the queries collect matches from it and reverse them, so the topmost comes
 * first. A tap then goes to the nearest enabled selectable at or above the topmost hit.
 */
#include "platform/ui/raycast.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace vexo {

namespace {

Selectable* enabledSelectable(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isAlive() && c->enabled())
            if (auto* s = dynamic_cast<Selectable*>(c.get()))
                return s;
    return nullptr;
}

bool catchesTaps(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->isAlive() || !c->enabled())
            continue;
        // An enabled selectable catches taps even without a graphic; raycastTarget matters only
        // for graphics.
        if (dynamic_cast<Selectable*>(c.get()))
            return true;
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget)
            return true;
    }
    return false;
}

// Active objects of every canvas, bottom-most first.
template <class Visit>
void forEachInDrawOrder(Engine& engine, Visit visit) {
    std::vector<std::pair<int, GameObject*>> canvases;
    engine.forEachRoot([&](GameObject& root) {
        if (!root.activeInHierarchy())
            return;
        if (Canvas* canvas = root.getComponent<Canvas>())
            canvases.emplace_back(canvas->sortingOrder, &root);
    });
    // The sort must be stable: canvases of equal order keep the order of their roots.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GameObject*> stack;
    for (auto& [order, root] : canvases) {
        stack.assign(1, root);
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->isAlive() || !o->activeInHierarchy())
                continue;
            visit(*o);
            // Children are pushed last to first so the first is popped first. With children A and
            // B, the visits run parent, A, all below A, then B, so B counts as on top of A.
            for (size_t i = o->childCount(); i-- > 0;)
                stack.push_back(&o->child(i));
        }
    }
}

bool contains(GameObject& object, Vec2 point) {
    RectTransform* rt = rectTransformOf(object);
    return rt && rt->containsWorldPoint(point);
}

} // namespace

std::vector<GameObject*> raycastAll(Engine& engine, Vec2 canvasPoint) {
    std::vector<GameObject*> hits;
    forEachInDrawOrder(engine, [&](GameObject& o) {
        if (catchesTaps(o) && contains(o, canvasPoint) && groupsReceiveRaycasts(o))
            hits.push_back(&o);
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Selectable* tapTargetAt(Engine& engine, Vec2 canvasPoint) {
    const std::vector<GameObject*> hits = raycastAll(engine, canvasPoint);
    if (hits.empty())
        return nullptr;
    // Only the topmost hit is followed. A label on a button passes the tap up to the button, while
    // an image with no selectable at or above it swallows the tap, and nothing beneath is tried.
    for (GameObject* o = hits.front(); o; o = o->parent())
        if (Selectable* s = enabledSelectable(*o))
            return s;
    return nullptr;
}

std::vector<Button*> buttonsAt(Engine& engine, Vec2 canvasPoint) {
    std::vector<Button*> buttons;
    forEachInDrawOrder(engine, [&](GameObject& o) {
        // Only the rectangle is tested on these active objects, not the groups, raycastTarget or
        // interactable state, so buttons covered by something else are listed too.
        if (contains(o, canvasPoint))
            for (Button* b : o.getComponents<Button>())
                buttons.push_back(b);
    });
    std::reverse(buttons.begin(), buttons.end());
    return buttons;
}

} // namespace vexo
