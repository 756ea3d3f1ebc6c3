/*
 * Sizes a canvas object's rectangle to the fixed reference units and converts points between those
 * units and screen pixels, scaling each axis on its own.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

void Canvas::fitToReference() {
    RectTransform* rt = rectTransformOf(gameObject());
    if (!rt) {
        Debug::logError("Canvas on \"" + gameObject().name() + "\" needs a RectTransform");
        return;
    }
    rt->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->setPivot({0.0f, 0.0f});
    rt->setSizeDelta(kReferenceSize);
    rt->setAnchoredPosition({0.0f, 0.0f});
    rt->setLocalScale(Vec3::one());
}

namespace {
// A screen size of zero or less gives 0 instead of a division by zero, so the point falls to the
// origin on that axis.
float ratio(float a, float b) { return b > 0.0f ? a / b : 0.0f; }
} // namespace

Vec2 Canvas::screenToCanvas(Vec2 p, Vec2 screenSize) {
    // On a 1920 x 1080 screen, pixel (960, 270) becomes (960 * 1280 / 1920, 270 * 720 / 1080) =
    // (640, 180).
    return {p.x * ratio(kReferenceSize.x, screenSize.x), p.y * ratio(kReferenceSize.y, screenSize.y)};
}

Vec2 Canvas::canvasToScreen(Vec2 p, Vec2 screenSize) {
    return {p.x * ratio(screenSize.x, kReferenceSize.x), p.y * ratio(screenSize.y, kReferenceSize.y)};
}

GameObject& createCanvas(Engine& engine, std::string name, GameObject* parent) {
    GameObject& object = engine.createObject<RectTransform>(std::move(name), parent);
    object.addComponent<Canvas>().fitToReference();
    return object;
}

} // namespace vexo
