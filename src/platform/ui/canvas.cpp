/*
 * Sizes a canvas rectangle to the engine's screen shape, at creation and again on waking.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_shape.h"

namespace vexo {

void Canvas::fit() {
    RectTransform* rt = rectTransformOf(gameObject());
    if (!rt) {
        Debug::logError("Canvas on \"" + gameObject().name() + "\" needs a RectTransform");
        return;
    }
    rt->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->setPivot({0.0f, 0.0f});
    // Both anchors sit on one point, so the parent's size adds nothing and this delta is the whole
    // canvas size.
    rt->setSizeDelta(engine().service<ScreenShape>().canvasSize());
    rt->setAnchoredPosition({0.0f, 0.0f});
    rt->setLocalScale(Vec3::one());
}

GameObject& createCanvas(Engine& engine, std::string name, GameObject* parent) {
    GameObject& object = engine.createObject<RectTransform>(std::move(name), parent);
    object.addComponent<Canvas>().fit();
    return object;
}

} // namespace vexo
