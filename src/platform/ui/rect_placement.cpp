#include "platform/ui/rect_spec.h"

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

GameObject& createRect(Engine& engine, std::string name, GameObject* parent, const RectSpec& spec) {
    GameObject& object = engine.createObject<RectTransform>(std::move(name), parent);
    auto& rt = static_cast<RectTransform&>(object.transform());
    rt.setAnchors(spec.anchorMin, spec.anchorMax);
    rt.setPivot(spec.pivot);
    rt.setAnchoredPosition(spec.anchoredPosition);
    rt.setSizeDelta(spec.sizeDelta);
    return object;
}

GameObject& createFilling(Engine& engine, std::string name, GameObject* parent) {
    GameObject& object = engine.createObject<RectTransform>(std::move(name), parent);
    static_cast<RectTransform&>(object.transform()).stretchToParent();
    return object;
}

} // namespace vexo
