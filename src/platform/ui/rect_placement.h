#pragma once
// Building interface objects in scene and template builders:
//
//   GameObject& ok = createRect(engine, "OK", panel, {.anchoredPosition = {0, -120}, .sizeDelta = {200, 60}});
#include <string>

#include "platform/base/math.h"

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

// A RectTransform object under `parent` laid out by `place`.
GameObject& createRect(Engine& engine, std::string name, GameObject* parent, const RectPlacement& place = {});
// One that fills its parent.
GameObject& createFilling(Engine& engine, std::string name, GameObject* parent);

} // namespace vexo
