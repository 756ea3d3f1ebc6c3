#include "platform/combat/player_bot.h"

#include <algorithm>
#include <cmath>

namespace vexo {

namespace {

// A wind-up threatens when its unit stands this much beyond its reach, or nearer.
constexpr float kThreatMarginX = 0.6f;
constexpr float kThreatDepth = 0.6f;
// The guard stays up this long after the last threatening frame, to cover the blow.
constexpr double kGuardHold = 0.25;
// Where the player's blows land: the attack box reaches this far past its front edge
// (half a body), and this far either way in depth.
constexpr float kBodyHalfWidth = 0.35f;
constexpr float kStrikeDepth = 0.4f;
// Aiming stands a little inside the reach and levels depth within this.
constexpr float kAimDepth = 0.2f;
constexpr float kMashFrom = 1.5f; // a masher starts mashing this far beyond its reach
constexpr float kFlankSpan = 5.0f; // enemies this near count for the sides
// The gun is for enemies this far beyond the fists, level in depth.
constexpr float kStandOff = 1.0f;
constexpr float kShotDepth = 0.35f;
// Groups worth a consumable: enemies on screen for an air strike, in the line ahead for a
// missile, near the landing spot for a grenade.
constexpr float kScreenHalfWidth = 7.0f;
constexpr int kAirStrikeGroup = 3;
constexpr float kMissileReach = 12.0f;
constexpr float kMissileDepth = 0.5f;
constexpr int kMissileGroup = 2;
constexpr float kGrenadeThrow = 3.0f;
constexpr float kGrenadeRadius = 1.6f;
constexpr int kGrenadeGroup = 2;
// A reload is asked for when nobody is this near and the clip is below half.
constexpr float kSafeDistance = 3.0f;
// Seconds between two uses of the loadout, so one need is met once.
constexpr double kItemGap = 1.0;

struct Named {
    BotPolicy policy;
    std::string_view name;
};
constexpr Named kNames[] = {
    {BotPolicy::Masher, "masher"},
    {BotPolicy::Average, "average"},
    {BotPolicy::Skilled, "skilled"},
};

float sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

} // namespace

std::optional<BotPolicy> botPolicyFromName(std::string_view name) {
    for (const Named& n : kNames)
        if (n.name == name)
            return n.policy;
    return std::nullopt;
}

std::string_view botPolicyName(BotPolicy policy) {
    for (const Named& n : kNames)
        if (n.policy == policy)
            return n.name;
    return "average";
}

std::string_view botPolicyNames() { return "masher, average, skilled"; }

BotTraits botTraits(BotPolicy policy) {
    BotTraits t;
    switch (policy) {
    case BotPolicy::Masher:
        t.aims = false;
        t.defends = false;
        t.waitsOutGuards = false;
        t.healBelow = 0.0f;
        t.shoots = false;
        t.missRate = 1.0f;
        t.pressGapMin = 0.08f;
        t.pressGapMax = 0.12f;
        break;
    case BotPolicy::Average: break;
    case BotPolicy::Skilled:
        t.clearsFlank = true;
        t.reaction = 0.12f;
        t.missRate = 0.05f;
        t.pressGapMin = 0.02f;
        t.pressGapMax = 0.08f;
        t.healBelow = 0.4f;
        t.blastsGroups = true;
        break;
    }
    return t;
}

PlayerBot::PlayerBot(BotPolicy policy, uint64_t seed) : m_policy(policy), m_traits(botTraits(policy)), m_random(seed) {}

void PlayerBot::watchWindUps(const BotView& view, double now) {
    // A sighting lasts while its wind-up does; the next wind-up of the same enemy is a
    // new one, reacted to (or missed) afresh.
    std::erase_if(m_sightings, [&](const Sighting& s) {
        return std::none_of(view.enemies.begin(), view.enemies.end(),
                            [&](const BotUnitView& e) { return e.key == s.enemy && e.windingUp; });
    });
    for (const BotUnitView& e : view.enemies) {
        if (!e.windingUp)
            continue;
        const bool seen = std::any_of(m_sightings.begin(), m_sightings.end(),
                                      [&](const Sighting& s) { return s.enemy == e.key; });
        if (seen)
            continue;
        const double delay = m_traits.reaction * m_random.range(0.8f, 1.2f);
        const bool guards = m_random.value() >= m_traits.missRate;
        m_sightings.push_back({e.key, now + delay, guards});
    }
}

const BotUnitView* PlayerBot::threat(const BotView& view, double now) const {
    const Vec3 here = view.player.position;
    for (const Sighting& s : m_sightings) {
        if (!s.guards || now < s.guardAt)
            continue;
        for (const BotUnitView& e : view.enemies)
            if (e.key == s.enemy && std::fabs(e.position.x - here.x) <= e.reach + kThreatMarginX &&
                std::fabs(e.position.z - here.z) <= kThreatDepth)
                return &e;
    }
    return nullptr;
}

const BotUnitView* PlayerBot::chooseTarget(const BotView& view) const {
    const Vec3 here = view.player.position;
    auto distance = [&](const BotUnitView& e) {
        return std::fabs(e.position.x - here.x) + 2.0f * std::fabs(e.position.z - here.z);
    };
    int left = 0, right = 0;
    for (const BotUnitView& e : view.enemies)
        if (std::fabs(e.position.x - here.x) < kFlankSpan)
            (e.position.x < here.x ? left : right) += 1;
    // Flanked, it turns on the lonelier side first, so the rest end up in front.
    const bool flanked = m_traits.clearsFlank && left > 0 && right > 0 && left != right;
    const float flankSide = left < right ? -1.0f : 1.0f;
    const BotUnitView* best = nullptr;
    for (const BotUnitView& e : view.enemies) {
        if (flanked && sign(e.position.x - here.x) != flankSide)
            continue;
        if (!best || distance(e) < distance(*best))
            best = &e;
    }
    return best;
}

void PlayerBot::approach(const BotUnitView& me, const BotUnitView& target, BotInput& out) const {
    const float dx = target.position.x - me.position.x;
    const float dz = target.position.z - me.position.z;
    const float stopAt = m_traits.aims ? me.reach : 0.6f;
    if (std::fabs(dx) > stopAt)
        out.direction.x = sign(dx);
    if (std::fabs(dz) > (m_traits.aims ? kAimDepth : 0.15f))
        out.direction.y = sign(dz);
    // Close enough but looking away: one step towards it turns the fighter round.
    if (out.direction.x == 0.0f && dx * facingSign(me.facing) < 0.0f)
        out.direction.x = sign(dx);
}

INPUTACTION PlayerBot::nextAttack(const BotUnitView& target) {
    if (m_policy == BotPolicy::Masher)
        return (m_comboStep++ % 2) == 0 ? INPUTACTION::PUNCH : INPUTACTION::KICK;
    if (target.lying)
        return INPUTACTION::PUNCH; // the ground punch
    // Three punches (the third knocks down), then a kick for one who stood through them.
    return (m_comboStep++ % 4) < 3 ? INPUTACTION::PUNCH : INPUTACTION::KICK;
}

void PlayerBot::attack(const BotView& view, const BotUnitView& target, double now, BotInput& out) {
    const BotUnitView& me = view.player;
    const bool free = view.canPress(INPUTACTION::PUNCH) || view.canPress(INPUTACTION::KICK);
    // A human presses a moment after the last attack ends, not in the same frame.
    if (free && !m_wasFree)
        m_nextPress = std::max(m_nextPress, now + m_random.range(m_traits.pressGapMin, m_traits.pressGapMax));
    m_wasFree = free;
    if (!free || now < m_nextPress)
        return;
    // Every blocked blow keeps a guard up; a pause lets it drop.
    if (m_traits.waitsOutGuards && target.state == UNITSTATE::DEFEND)
        return;
    const float dx = target.position.x - me.position.x;
    const float reach = me.reach + kBodyHalfWidth + (m_traits.aims ? 0.0f : kMashFrom);
    const bool facing = dx * facingSign(me.facing) >= 0.0f;
    if (std::fabs(dx) > reach || std::fabs(target.position.z - me.position.z) > kStrikeDepth || !facing)
        return;
    const INPUTACTION action = nextAttack(target);
    if (!view.canPress(action))
        return;
    out.pressed.push_back(action);
    m_nextPress = now + m_random.range(m_traits.pressGapMin, m_traits.pressGapMax);
}

std::optional<INPUTACTION> PlayerBot::loadoutPress(const BotView& view, const BotUnitView* target) const {
    const BotUnitView& me = view.player;
    const float ahead = facingSign(me.facing);
    auto ready = [&](INPUTACTION a) { return view.canPress(a); };
    if (me.health < m_traits.healBelow && ready(INPUTACTION::MEDIPACK))
        return INPUTACTION::MEDIPACK;
    if (m_traits.blastsGroups) {
        int onScreen = 0, inLine = 0, atLanding = 0;
        for (const BotUnitView& e : view.enemies) {
            const float dx = e.position.x - me.position.x;
            const float dz = std::fabs(e.position.z - me.position.z);
            onScreen += std::fabs(dx) < kScreenHalfWidth ? 1 : 0;
            inLine += dx * ahead > 0.0f && dx * ahead < kMissileReach && dz < kMissileDepth ? 1 : 0;
            atLanding += std::fabs(dx - ahead * kGrenadeThrow) < kGrenadeRadius && dz < kGrenadeRadius ? 1 : 0;
        }
        if (onScreen >= kAirStrikeGroup && ready(INPUTACTION::AIRSTRIKE))
            return INPUTACTION::AIRSTRIKE;
        if (inLine >= kMissileGroup && ready(INPUTACTION::MISSILE))
            return INPUTACTION::MISSILE;
        if (atLanding >= kGrenadeGroup && ready(INPUTACTION::GRENADE))
            return INPUTACTION::GRENADE;
    }
    if (!m_traits.shoots || !view.gun.carried)
        return std::nullopt;
    if (target) {
        const float dx = target->position.x - me.position.x;
        const bool standsOff = std::fabs(dx) > me.reach + kBodyHalfWidth + kStandOff && std::fabs(dx) < view.gun.range;
        if (standsOff && dx * ahead > 0.0f && std::fabs(target->position.z - me.position.z) < kShotDepth &&
            ready(INPUTACTION::SHOOT))
            return INPUTACTION::SHOOT;
    }
    const bool nobodyNear = std::none_of(view.enemies.begin(), view.enemies.end(), [&](const BotUnitView& e) {
        return std::fabs(e.position.x - me.position.x) < kSafeDistance;
    });
    if (nobodyNear && view.gun.bulletsInClip * 2 < view.gun.clipSize && ready(INPUTACTION::RELOAD))
        return INPUTACTION::RELOAD;
    return std::nullopt;
}

BotInput PlayerBot::think(const BotView& view, double now) {
    BotInput out;
    if (!view.hasPlayer) {
        m_sightings.clear();
        m_wasFree = false;
        return out;
    }
    const BotUnitView& me = view.player;
    if (m_traits.defends) {
        watchWindUps(view, now);
        if (const BotUnitView* foe = threat(view, now)) {
            const float dx = foe->position.x - me.position.x;
            if (dx * facingSign(me.facing) < 0.0f) {
                // A guard holds only to the front: turn first, guard from the next frame.
                out.direction.x = sign(dx);
                return out;
            }
            m_guardUntil = now + kGuardHold;
        }
        if (now < m_guardUntil && view.canPress(INPUTACTION::DEFEND)) {
            out.defend = true;
            return out;
        }
    }
    const BotUnitView* target = chooseTarget(view);
    if (target)
        approach(me, *target, out);
    else
        out.direction.x = 1.0f; // the next wave waits further on
    if (now >= m_nextItem)
        if (const std::optional<INPUTACTION> use = loadoutPress(view, target)) {
            out.pressed.push_back(*use);
            // The gun fires at its own rate; a consumable waits for its effect to show.
            m_nextItem = *use == INPUTACTION::SHOOT ? now : now + kItemGap;
            return out;
        }
    if (target)
        attack(view, *target, now, out);
    return out;
}

} // namespace vexo
