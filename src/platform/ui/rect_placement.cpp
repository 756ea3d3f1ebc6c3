/*
 * Creates interface objects under a parent and lays out their rectangles, either from a
 * RectPlacement or stretched over the whole parent.
 */
#include "platform/ui/rect_placement.h"

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

GameObject& createRect(Engine& engine, std::string name, GameObject* parent, const RectPlacement& place) {
    GameObject& object = engine.createObject<RectTransform>(std::move(name), parent);
    // The cast relies on createObject having been asked for a RectTransform as the object's
    // transform.
    auto& rt = static_cast<RectTransform&>(object.transform());
    rt.setAnchors(place.anchorMin, place.anchorMax);
    rt.setPivot(place.pivot);
    rt.setAnchoredPosition(place.anchoredPosition);
    rt.setSizeDelta(place.sizeDelta);
    return object;
}

GameObject& createFilling(Engine& engine, std::string name, GameObject* parent) {
    GameObject& object = engine.createObject<RectTransform>(std::move(name), parent);
    static_cast<RectTransform&>(object.transform()).stretchToParent();
    return object;
}

} // namespace vexo
