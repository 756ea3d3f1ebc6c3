#pragma once
// Whether the fight is on: while the gate is shut, units finish what they are doing (a
// fall, an attack already under way) but start nothing, and the waves do not move on. The
// game shuts it outside the stage's play (loading, countdown, after a loss or a win);
// without a game rule the gate stays open, as on a bare plane.
#include <functional>

#include "platform/engine/engine.h"

namespace vexo {

struct FightGate {
    std::function<bool()> isOpen;

    static FightGate& of(Engine& engine) { return engine.statics<FightGate>(); }
    static bool open(Engine& engine) {
        const FightGate& gate = of(engine);
        return !gate.isOpen || gate.isOpen();
    }
};

} // namespace vexo
