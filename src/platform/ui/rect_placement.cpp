/*
 * Turns a few numbers into anchors, pivot, position and size, and creates objects already laid out
 * by them. The layout helpers only compute a RectPlacement; nothing exists in the scene until one
 * is handed to createRect. The point helpers share anchored() and the bands share strip(), so they
 * differ only in the anchor passed.
 */
#include "platform/ui/rect_placement.h"

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

RectTransform& createRect(Engine& engine, std::string name, GameObject* parent, const RectPlacement& place) {
    GameObject& object = engine.createObject<RectTransform>(std::move(name), parent);
    // The transform was made as a RectTransform just above.
    auto& rt = static_cast<RectTransform&>(object.transform());
    rt.setAnchors(place.anchorMin, place.anchorMax);
    rt.setPivot(place.pivot);
    rt.setAnchoredPosition(place.anchoredPosition);
    rt.setSizeDelta(place.sizeDelta);
    return rt;
}

RectTransform& createFilling(Engine& engine, std::string name, GameObject* parent) {
    GameObject& object = engine.createObject<RectTransform>(std::move(name), parent);
    auto& rt = static_cast<RectTransform&>(object.transform());
    rt.stretchToParent();
    return rt;
}

namespace layout {

namespace {

// Both anchors lie on one point, so the parent's size adds nothing and sizeDelta is the
// rectangle's full size.
RectPlacement anchored(Vec2 anchor, float x, float y, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = {0.5f, 0.5f}, .anchoredPosition = {x, y},
            .sizeDelta = size};
}

// The anchors span the parent from left to right, so a width delta of 0 means exactly the parent's
// width; the height is fixed, as both anchors share one y.
RectPlacement strip(float anchorY, float y, float height) {
    return {.anchorMin = {0, anchorY}, .anchorMax = {1, anchorY}, .pivot = {0.5f, 0.5f}, .anchoredPosition = {0, y},
            .sizeDelta = {0, height}};
}

} // namespace

RectPlacement at(float x, float y, Vec2 size) { return anchored({0.5f, 0.5f}, x, y, size); }
// y grows upwards, so a negative y goes down into the parent: top(0, -30, {200, 60}) touches the
// top edge and ends 60 below it.
RectPlacement top(float x, float y, Vec2 size) { return anchored({0.5f, 1.0f}, x, y, size); }
RectPlacement bottom(float x, float y, Vec2 size) { return anchored({0.5f, 0.0f}, x, y, size); }
RectPlacement topLeft(float x, float y, Vec2 size) { return anchored({0.0f, 1.0f}, x, y, size); }
RectPlacement topRight(float x, float y, Vec2 size) { return anchored({1.0f, 1.0f}, x, y, size); }
RectPlacement bottomLeft(float x, float y, Vec2 size) { return anchored({0.0f, 0.0f}, x, y, size); }
RectPlacement bottomRight(float x, float y, Vec2 size) { return anchored({1.0f, 0.0f}, x, y, size); }
// The delta is added to the parent's size, and the inset counts on both sides: fill(10) in a 200
// by 100 parent gives 180 by 80.
RectPlacement fill(float inset) {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f}, .anchoredPosition = {0, 0},
            .sizeDelta = {-2 * inset, -2 * inset}};
}

RectPlacement topStrip(float y, float height) { return strip(1.0f, y, height); }
RectPlacement bottomStrip(float y, float height) { return strip(0.0f, y, height); }
RectPlacement middleStrip(float y, float height) { return strip(0.5f, y, height); }

} // namespace layout

} // namespace vexo
