/*
 * Applies its settings once, in awake().
 */
#include "platform/combat/level_init.h"

#include "platform/combat/combat_effects.h"
#include "platform/engine/engine.h"

namespace vexo {

LevelInit::LevelInit() {
    field("timeScale", timeScale);
    field("framerate", framerate);
}

void LevelInit::awake() {
    Engine& e = engine();
    // A zero or negative scale falls back to 1, and the combat effects and the engine get the same
    // value.
    const float scale = timeScale > 0.0f ? timeScale : 1.0f;
    CombatEffects::of(e).normalTimeScale = scale;
    e.setTimeScale(scale);
    e.app().targetFrameRate = framerate;
}

} // namespace vexo
