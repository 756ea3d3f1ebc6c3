#pragma once
// A scripted player: each frame it reads what a player sees (a BotView) and answers with
// what a player would do with the controls: a direction, defend held or not, and the
// actions pressed, the carried gun and the consumables among them. It is human in two ways: it guards against a wind-up only a reaction
// time after the wind-up shows, and it misses some of them. Its draws come from its own
// seed, so the same seed and the same fight give the same presses, and the game's own
// random draws are the same with or without it.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/combat/bot_view.h"
#include "platform/engine/random.h"

namespace vexo {

enum class BotPolicy {
    Masher,  // walks at the nearest enemy and mashes punch and kick; never defends, never
             // uses the loadout
    Average, // aims, attacks in reach, guards against wind-ups a quarter second late,
             // heals below a third of its health, shoots enemies that stand off
    Skilled, // quicker and surer, clears the flank first so enemies stay on one side, and
             // throws missiles, air strikes and grenades at groups
};

// "masher", "average", "skilled"; nothing for any other name.
std::optional<BotPolicy> botPolicyFromName(std::string_view name);
std::string_view botPolicyName(BotPolicy policy);
// The names, comma-separated, for messages.
std::string_view botPolicyNames();

struct BotTraits {
    bool aims = true;          // stands at reach and level in depth, rather than walking into the target
    bool defends = true;
    bool clearsFlank = false;  // goes for the enemy on the less crowded side first
    bool waitsOutGuards = true; // holds its blows while the target guards
    float reaction = 0.25f;    // seconds from seeing a wind-up to raising the guard
    float missRate = 0.2f;     // the share of wind-ups it does not guard against
    float pressGapMin = 0.05f; // seconds between an attack ending and the next press
    float pressGapMax = 0.15f;
    float healBelow = 1.0f / 3.0f; // uses a medipack below this share of its health; 0: never
    bool shoots = true;            // fires the gun at enemies beyond its fists' reach
    bool blastsGroups = false;     // missiles, air strikes and grenades where enemies gather
};
BotTraits botTraits(BotPolicy policy);

struct BotInput {
    Vec2 direction;
    bool defend = false;
    std::vector<INPUTACTION> pressed;
};

class PlayerBot {
public:
    PlayerBot(BotPolicy policy, uint64_t seed);

    BotPolicy policy() const { return m_policy; }
    const BotTraits& traits() const { return m_traits; }

    // The controls for this frame, seen at game time `now`. Presses are only of actions
    // the view says the player can do now.
    BotInput think(const BotView& view, double now);

private:
    // A wind-up it has seen, and what it will do about it.
    struct Sighting {
        uintptr_t enemy;
        double guardAt; // when the reaction is ready
        bool guards;    // false: this one is missed
    };
    void watchWindUps(const BotView& view, double now);
    // The enemy whose reacted wind-up calls for the guard now, if any.
    const BotUnitView* threat(const BotView& view, double now) const;
    const BotUnitView* chooseTarget(const BotView& view) const;
    void approach(const BotUnitView& me, const BotUnitView& target, BotInput& out) const;
    void attack(const BotView& view, const BotUnitView& target, double now, BotInput& out);
    INPUTACTION nextAttack(const BotUnitView& target);
    // The gun or consumable it would use now, if any.
    std::optional<INPUTACTION> loadoutPress(const BotView& view, const BotUnitView* target) const;

    BotPolicy m_policy;
    BotTraits m_traits;
    Random m_random;
    std::vector<Sighting> m_sightings;
    double m_guardUntil = -1.0;
    double m_nextPress = 0.0;
    double m_nextItem = 0.0;
    bool m_wasFree = false;
    int m_comboStep = 0;
};

} // namespace vexo
