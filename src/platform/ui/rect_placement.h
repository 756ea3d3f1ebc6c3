#pragma once
// Building interface objects in scene and template builders:
//
//   RectTransform& ok = createRect(engine, "OK", panel, {.anchoredPosition = {0, -120}, .sizeDelta = {200, 60}});
//   ok.gameObject().addComponent<Button>();
#include <string>

#include "platform/base/math.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

class Engine;
class GameObject;

struct RectPlacement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle `r` measured from the parent's lower-left corner.
    static RectPlacement fromLowerLeft(Rect r) {
        return {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {r.x, r.y}, {r.width, r.height}};
    }
};

// A new object under `parent` laid out by `place`; its rectangle, whose gameObject() is
// the object.
RectTransform& createRect(Engine& engine, std::string name, GameObject* parent, const RectPlacement& place = {});
// One that fills its parent.
RectTransform& createFilling(Engine& engine, std::string name, GameObject* parent);

// The placements every interface is laid out with, engine overlays and scene builders alike.
namespace layout {

// --- placements: a rectangle of `size` whose centre sits at (x, y) from an anchor ---------
RectPlacement at(float x, float y, Vec2 size);                    // from the parent's centre
RectPlacement top(float x, float y, Vec2 size);                   // from the top edge's middle
RectPlacement bottom(float x, float y, Vec2 size);                // from the bottom edge's middle
RectPlacement topLeft(float x, float y, Vec2 size);
RectPlacement topRight(float x, float y, Vec2 size);
RectPlacement bottomLeft(float x, float y, Vec2 size);
RectPlacement bottomRight(float x, float y, Vec2 size);
RectPlacement fill(float inset = 0.0f);                           // the parent less `inset` on each side
// A band across the parent's whole width, `height` high, its centre `y` from the top (or
// bottom) edge: bars and backdrops, which cover the screen at every shape.
RectPlacement topStrip(float y, float height);
RectPlacement bottomStrip(float y, float height);
RectPlacement middleStrip(float y, float height); // `y` from the parent's middle

} // namespace layout

} // namespace vexo
