#pragma once
// The one pattern every long-lived manager follows: the first instance of a type claims
// the class-wide `isCreated` flag, survives scene changes and registers in the hub; any
// later instance (the copy a reloaded scene brings) destroys its own object at once.
#include "platform/engine/engine.h"

namespace vexo {

template <class T>
struct SingleInstanceState {
    bool isCreated = false;
};

template <class T>
bool isCreated(Engine& engine) {
    return engine.statics<SingleInstanceState<T>>().isCreated;
}

// Call from the manager's awake. Returns false when this instance removed itself.
template <class T>
bool claimSingleInstance(T& self, Ref<T>& hubField) {
    Engine& engine = self.engine();
    auto& state = engine.template statics<SingleInstanceState<T>>();
    if (state.isCreated) {
        engine.destroy(self.gameObject());
        return false;
    }
    state.isCreated = true;
    engine.dontDestroyOnLoad(self.gameObject());
    hubField = Ref<T>(self);
    return true;
}

} // namespace vexo
