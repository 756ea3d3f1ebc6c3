#pragma once
// Small steps the store, weapon and character screens share.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

// One step along a list of `count`, wrapping at both ends.
inline int32_t wrapIndex(int32_t index, int32_t count) {
    if (count <= 0)
        return 0;
    const int32_t m = index % count;
    return m < 0 ? m + count : m;
}

// Shows entry `shown` of `objects` and hides the others.
inline void showOnly(const std::vector<Ref<GameObject>>& objects, int32_t shown) {
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i])
            objects[i]->setActive(static_cast<int32_t>(i) == shown);
}

inline void setActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->setActive(active);
}

// A picture of something the player does not own yet is drawn dimmed.
void showLockedLook(const Ref<GameObject>& picture, bool locked);

// The purchase sound of the sound controller, when there is one.
void playStoreProduct(Engine& engine);
// Raises the store update event: every shown total display refreshes in this frame.
void raiseStoreUpdate(Engine& engine);

} // namespace vexo
