#pragma once
// What a player sees of the fight in one frame, as a bot reads it: the player's fighter
// and what a press would do now, the carried gun and the consumables left, the live
// enemies and their wind-ups, the plane's bounds.
// Plain values, so a bot's decisions can be tested on a view made by hand.
#include <cstdint>
#include <vector>

#include "platform/combat/combat_values.h"
#include "platform/combat/plane_bounds.h"
#include "platform/combat/unit_state.h"
#include "platform/base/math.h"

namespace vexo {

class Engine;

struct BotUnitView {
    uintptr_t key = 0; // the same unit keeps its key while it lives
    Vec3 position;
    DIRECTION facing = DIRECTION::Left;
    UNITSTATE state = UNITSTATE::IDLE;
    bool windingUp = false; // an attack begun whose blow has not landed
    bool lying = false;
    float reach = 1.0f;     // how far in front its attacks land
    float health = 1.0f;    // share of its maximum
};

struct BotGunView {
    bool carried = false;
    float range = 0.0f;
    int clipSize = 0;
    int bulletsInClip = 0;
    int totalBullets = 0;
    bool isReloading = false;
};

struct BotView {
    bool hasPlayer = false;
    BotUnitView player;
    float shield = 0.0f; // share of the shield left; 0 without one
    BotGunView gun;
    // What a press of each INPUTACTION would do now, and the uses left of each
    // consumable, by the action's number.
    bool accepts[kInputActionCount] = {};
    int usesLeft[kInputActionCount] = {};
    std::vector<BotUnitView> enemies; // the live ones, in the scene's order
    PlaneBounds bounds;

    bool canPress(INPUTACTION a) const { return accepts[static_cast<int>(a)]; }
    int left(INPUTACTION a) const { return usesLeft[static_cast<int>(a)]; }
};

// The view of the loaded scenes' fight; `hasPlayer` is false without a live player.
BotView readBotView(Engine& engine);

} // namespace vexo
