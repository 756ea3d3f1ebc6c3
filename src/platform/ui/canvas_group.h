#pragma once
// Opacity and input switches for a whole subtree. Groups combine down the hierarchy
// (alphas multiply, a false switch wins) until a group that ignores its parents.
#include "platform/engine/component.h"

namespace vexo {

class GameObject;

class CanvasGroup : public Component {
public:
    CanvasGroup() {
        field("alpha", alpha);
        field("interactable", interactable);
        field("blocksRaycasts", blocksRaycasts);
        field("ignoreParentGroups", ignoreParentGroups);
    }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Combined over the enabled groups on `object` and its ancestors.
float groupAlpha(const GameObject& object);
bool groupsInteractable(const GameObject& object);
// False when a group switches raycasts off or the combined opacity is zero: what cannot
// be seen does not catch a tap.
bool groupsReceiveRaycasts(const GameObject& object);

} // namespace vexo
