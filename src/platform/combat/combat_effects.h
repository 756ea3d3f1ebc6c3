#pragma once
// Effects the kit triggers during a fight: slow motion on hits that ask for it and at the
// end of a stage, hit sparks, and sound effects by name (the game plugs its player in).
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

struct CombatEffects {
    // The time scale a slow motion returns to (the level's own).
    float normalTimeScale = 1.0f;
    std::function<void(const std::string& name, Vec3 position)> playSFX;

    static CombatEffects& of(Engine& engine) { return engine.statics<CombatEffects>(); }
    // Slows game time to `scale` for `realSeconds` of real time.
    static void slowMotion(Engine& engine, float scale, float realSeconds);
    static void spark(Engine& engine, Vec3 position);
    static void sound(Engine& engine, const std::string& name, Vec3 position);

    // Sparks that have burnt out wait here, inactive, to be lit again: a hit in a steady
    // fight makes no object and allocates nothing.
    std::vector<Ref<GameObject>> idleSparks;
    static constexpr size_t kIdleSparksKept = 64;
    static constexpr size_t kSparksMadeAtOnce = 4;
};

} // namespace vexo
