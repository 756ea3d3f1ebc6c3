#include "ui/floating_notice.h"

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "ui/animated_text.h"

namespace vexo {

GameObject* showFloatingNotice(Component& owner, std::string_view templateName, const std::string& text) {
    Engine& engine = owner.engine();
    GameObject* floating = engine.instantiate(templateName, &owner.gameObject());
    if (!floating)
        return nullptr;
    Transform& t = floating->transform();
    if (auto* rt = rectTransformOf(*floating))
        rt->setAnchoredPosition({0.0f, 0.0f});
    t.setLocalPosition({0.0f, 0.0f, 0.0f});
    // The canvas is the plane of the interface, so the pointer's canvas point is already
    // the world point of the owner's rectangle under it.
    const Vec2 pointer = engine.service<Input>().pointerCanvasPosition();
    t.setPosition({pointer.x, pointer.y, owner.transform().position().z});
    t.setLocalScale(Vec3::one());
    if (auto* animated = floating->getComponent<AnimatedText>())
        animated->setText(text);
    floating->setActive(true);
    return floating;
}

} // namespace vexo
