/*
 * Registers a builder function with the engine for each thing the fight spawns by name: fighters,
 * enemy kinds, crates, pickups, shots and explosions. registerFightTemplates is the way in; the
 * builders it registers run later, when a name is spawned, and each creates an object under the
 * given parent, adds its components, fills in their fields and returns it. Builders refer to one
 * another only by template name, as the crate does to its debris and the missile to its explosion,
 * so a renamed template must be changed in both places. Damage, sizes and speeds come from the
 * fighter table, the authored enemy kinds or constants in the builders.
 */
#include "scenes/game/fight_templates.h"

#include <algorithm>
#include <iterator>

#include "gameplay/breakable_object.h"
#include "gameplay/fight_loadout.h"
#include "gameplay/health_pickup.h"
#include "platform/combat/projectile.h"
#include "gameplay/vexo_character_meta_assigner.h"
#include "gameplay/vexo_enemy_ai.h"
#include "platform/combat/blast.h"
#include "platform/combat/effect_fade.h"
#include "platform/combat/health_system.h"
#include "platform/combat/player_combat.h"
#include "platform/combat/player_gun.h"
#include "platform/combat/world_sprite.h"
#include "platform/engine/engine.h"
#include "scenes/game/wave_content.h"
#include "scenes/common/fighter_templates.h"

namespace vexo {

namespace {

// The characters the player can fight with; their health is the kit's own value here.
struct FighterDef {
    // The name the builder is registered under; the static_assert below looks it up in the shared
    // list.
    const char* templateName;
    // The middle part of the sprite id: "ranger" gives "fight/ranger/idle". UnitFigure receives
    // the same string.
    const char* figure;
    int maxHp;
    float walkSpeed;
    // Base damage from which buildPlayer derives each punch: 9 gives a combo of 9, 9 and 14 and a
    // ground punch of 5.
    int punch;
    // Base damage of the kicks: 12 gives a combo of 12 and 17, a jump kick of 14 and a ground kick
    // of 7.
    int kick;
};
// The registered builders keep references to these entries, so the table must have static storage
// and outlive the call that registers them.
constexpr FighterDef kFighters[] = {
    {"Player_Ranger", "ranger", 160, 3.4f, 9, 12},
    {"Player_Kunoichi", "kunoichi", 135, 3.9f, 8, 13},
    {"Player_Juggernaut", "juggernaut", 200, 2.9f, 11, 14},
};
// The character files are checked against the shared list: it must name exactly these.
static_assert(std::size(kFighters) == kFighterTemplates.size() &&
              std::all_of(std::begin(kFighters), std::end(kFighters),
                          [](const FighterDef& def) { return isFighterTemplate(def.templateName); }));

// Fills only the fields that every blow sets. Sound, knock-down, pose and wind-up keep the
// defaults of DamageObject until the caller sets them on the result.
DamageObject attack(const char* trigger, int damage, float duration, float size, float distance, float height) {
    DamageObject d;
    d.animTrigger = trigger;
    d.damage = damage;
    d.duration = duration;
    d.CollSize = size;
    d.collDistance = distance;
    d.collHeight = height;
    return d;
}

// Gives a unit its shadowed sprite, starting on the idle picture, and the UnitFigure that knows
// which character it is. Player and enemies share it, so both need pictures under
// "fight/<character>/".
void figure(GameObject& o, const std::string& character, Vec2 size) {
    auto& sprite = o.addComponent<WorldSprite>();
    sprite.size = size;
    sprite.shadow = true;
    sprite.spriteId = "fight/" + character + "/idle";
    o.addComponent<UnitFigure>().character = character;
}

// Every fighter becomes an object named and tagged "Player", whichever template was spawned; only
// the figure, health, speed and damage differ between them.
GameObject& buildPlayer(Engine& e, GameObject* parent, const FighterDef& def) {
    GameObject& o = e.createObject("Player", parent);
    o.setTag("Player");
    o.addComponent<UnitState>();
    o.addComponent<HealthSystem>().MaxHp = def.maxHp;
    auto& combat = o.addComponent<PlayerCombat>();
    combat.walkSpeed = def.walkSpeed;
    // Movement into the depth of the strip is slower than along it: a walk speed of 3.4 gives
    // 2.04.
    combat.depthSpeed = def.walkSpeed * 0.6f;
    combat.PunchCombo = {attack("Punch1", def.punch, 0.28f, 1.0f, 0.75f, 1.3f),
                         attack("Punch2", def.punch, 0.30f, 1.0f, 0.75f, 1.3f),
                         attack("Punch3", def.punch + 5, 0.42f, 1.1f, 0.8f, 1.3f)};
    // The combo must be filled before this point, since its entries are now changed by index. The
    // last blow of each combo is the one that knocks down.
    combat.PunchCombo[2].knockDown = true;
    combat.PunchCombo[2].hitSFX = "hit";
    combat.PunchCombo[0].hitSFX = combat.PunchCombo[1].hitSFX = "punch";
    combat.KickCombo = {attack("Kick1", def.kick, 0.40f, 1.1f, 0.95f, 0.9f),
                        attack("Kick2", def.kick + 5, 0.50f, 1.2f, 1.0f, 0.9f)};
    combat.KickCombo[0].hitSFX = "kick";
    combat.KickCombo[1].hitSFX = "hit";
    combat.KickCombo[1].knockDown = true;
    combat.KickCombo[1].slowMotionEffect = true;
    combat.JumpKickData = attack("JumpKick", def.kick + 2, 0.5f, 1.2f, 0.8f, 0.4f);
    combat.JumpKickData.knockDown = true;
    combat.JumpKickData.hitSFX = "hit";
    // Integer division: 9 / 2 + 1 is 5 and 11 / 2 + 1 is 6. The added 1 keeps a ground blow from
    // dropping to zero damage at a very small base.
    combat.GroundPunchData = attack("GroundPunch", def.punch / 2 + 1, 0.4f, 1.2f, 0.6f, 0.2f);
    combat.GroundPunchData.isGroundAttack = true;
    combat.GroundKickData = attack("GroundKick", def.kick / 2 + 1, 0.45f, 1.3f, 0.7f, 0.2f);
    combat.GroundKickData.isGroundAttack = true;
    o.addComponent<VexoCharacterMetaAssigner>();
    figure(o, def.figure, {1.4f, 2.1f});
    // A child of the player, so the point where shots start moves along with the body.
    GameObject& muzzle = e.createObject("ProjectileSpawnPos", &o);
    muzzle.transform().setLocalPosition({0.6f, 1.2f, 0.0f});
    muzzle.addComponent<ProjectileSpawnPos>();
    o.addComponent<PlayerGun>().muzzleFlashTemplate = "MuzzleFlash";
    o.addComponent<FightLoadout>();
    return o;
}

// Turns one authored kind into an enemy. The object carries the same enemyTemplateName(kind.id)
// that the template is registered under.
GameObject& buildEnemy(Engine& e, GameObject* parent, const EnemyKind& kind) {
    GameObject& o = e.createObject(enemyTemplateName(kind.id), parent);
    o.setTag("Enemy");
    o.addComponent<UnitState>();
    o.addComponent<HealthSystem>().MaxHp = kind.maxHp;
    auto& ai = o.addComponent<VexoEnemyAI>();
    ai.enemyName = kind.name;
    ai.enemyTactic = kind.tactic;
    ai.waitingTactic = kind.tactic;
    ai.alwaysEngage = kind.boss;
    ai.walkSpeed = kind.speed;
    ai.depthSpeed = kind.speed * 0.6f;
    ai.attackInterval = kind.attackInterval;
    ai.defendChance = kind.defendChance;
    ai.currentDirection = DIRECTION::Right;
    // Bosses are bigger: they stand and reach a quarter further.
    const float scale = kind.boss ? 1.25f : 1.0f;
    // Starts above any real reach, so the first attack replaces it. A kind needs at least one
    // attack for the standing distance to be useful.
    float nearest = 1e9f;
    for (const EnemyAttack& a : kind.attacks) {
        const bool kick = a.pose == DamageObject::Pose::Kick;
        // Kicks hit lower and a little wider than punches: height 0.9 and size 1.1 against 1.3 and
        // 1.0.
        DamageObject blow = attack(a.name.c_str(), a.damage, a.duration, kick ? 1.1f : 1.0f, a.reach * scale,
                                   kick ? 0.9f : 1.3f);
        blow.pose = a.pose;
        blow.windUp = a.windUp;
        blow.knockDown = a.knockDown;
        // Knock-down is tested first, so a kick that knocks down sounds as "hit" and not as
        // "kick".
        blow.hitSFX = a.knockDown ? "hit" : kick ? "kick" : "punch";
        ai.attackList.push_back(std::move(blow));
        // For a boss with reaches 0.9 and 1.2 the scaled values are 1.125 and 1.5; the nearest is
        // 1.125, and the standing distance becomes 1.125 + 0.25 = 1.375.
        nearest = std::min(nearest, a.reach * scale);
    }
    // It stands where its shortest blow still lands.
    ai.attackRangeDistance = nearest + 0.2f * scale;
    // Other enemies keep the times that VexoEnemyAI starts with.
    if (kind.boss) {
        ai.knockDownTime = 0.7f;
        ai.hitRecoverTime = 0.25f;
    }
    figure(o, kind.figure, kind.boss ? Vec2{1.9f, 2.8f} : Vec2{1.4f, 2.1f});
    return o;
}

// The debris and the spawned item are template names, both registered in registerFightTemplates.
GameObject& buildCrate(Engine& e, GameObject* parent) {
    GameObject& o = e.createObject("Crate", parent);
    auto& crate = o.addComponent<BreakableObject>();
    crate.destroyedGO = "CrateDebris";
    crate.orientToImpactDir = true;
    crate.spawnItem = "HealthPickup";
    crate.spawnChance = 40;
    auto& sprite = o.addComponent<WorldSprite>();
    sprite.spriteId = "fight/crate";
    sprite.size = {0.9f, 0.9f};
    sprite.shadow = true;
    return o;
}

// Leaves the shadow at its default and returns the sprite, so a caller can switch it on, as the
// grenade does.
WorldSprite& sprite(GameObject& o, const char* id, Vec2 size, float depthBias) {
    auto& picture = o.addComponent<WorldSprite>();
    picture.spriteId = id;
    picture.size = size;
    picture.depthBias = depthBias;
    return picture;
}

// A short-lived picture. Its depth bias of 0.06 differs from the 0.05 of the missile, grenade and
// projectile.
GameObject& effect(Engine& e, GameObject* parent, const char* name, const char* id, Vec2 size, float life) {
    GameObject& o = e.createObject(name, parent);
    sprite(o, id, size, 0.06f);
    o.addComponent<EffectFade>().life = life;
    return o;
}

// What the loadout puts into the fight: the muzzle flash, the missile, the grenade, the
// air strike's warning and the explosions.
void registerLoadoutTemplates(Engine& engine) {
    engine.registerTemplate("MuzzleFlash", [](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& o = effect(e, parent, "MuzzleFlash", "fight/muzzle-flash", {0.55f, 0.4f}, 0.08f);
        // The component can be used without a check because effect() has just added it.
        o.getComponent<EffectFade>()->startScale = 1.0f;
        return o;
    });
    engine.registerTemplate("Explosion", [](Engine& e, GameObject* parent) -> GameObject& {
        return effect(e, parent, "Explosion", "fight/explosion", {2.2f, 2.2f}, 0.5f);
    });
    engine.registerTemplate("Missile", [](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& o = e.createObject("Missile", parent);
        auto& missile = o.addComponent<Projectile>();
        missile.destroyOnHit = true;
        missile.radius = 0.5f;
        missile.EffectOnEnd = "Explosion";
        missile.endEffectOffset = {0.0f, -1.0f, -0.02f};
        sprite(o, "fight/missile", {1.0f, 0.4f}, 0.05f);
        return o;
    });
    engine.registerTemplate("Grenade", [](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& o = e.createObject("Grenade", parent);
        // The grenade keeps the default values of Blast, while the air strike below sets its own
        // explosion count and template.
        o.addComponent<Blast>();
        sprite(o, "fight/grenade", {0.35f, 0.35f}, 0.05f).shadow = true;
        return o;
    });
    engine.registerTemplate("AirStrike", [](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& o = e.createObject("AirStrike", parent);
        auto& blast = o.addComponent<Blast>();
        blast.explosionCount = 5;
        blast.explosionTemplate = "AirStrikeExplosion";
        // The warning: the planes' shadow sweeping the ground while the strike comes.
        sprite(o, "fight/air-strike-warning", {16.0f, 1.2f}, -0.5f);
        return o;
    });
    engine.registerTemplate("AirStrikeExplosion", [](Engine& e, GameObject* parent) -> GameObject& {
        return effect(e, parent, "AirStrikeExplosion", "fight/air-strike", {3.0f, 4.5f}, 0.7f);
    });
}

} // namespace

void registerFightTemplates(Engine& engine, const WaveContent& content) {
    // Capturing by reference is sound here because the entries of kFighters live as long as the
    // program.
    for (const FighterDef& def : kFighters)
        engine.registerTemplate(def.templateName, [&def](Engine& e, GameObject* parent) -> GameObject& {
            return buildPlayer(e, parent, def);
        });
    // Each kind is copied into its builder: the content is a local of the scene's build function
    // and is gone by the time enemies spawn.
    for (const EnemyKind& kind : content.kinds)
        engine.registerTemplate(enemyTemplateName(kind.id), [kind](Engine& e, GameObject* parent) -> GameObject& {
            return buildEnemy(e, parent, kind);
        });
    engine.registerTemplate("Crate", buildCrate);
    engine.registerTemplate("CrateDebris", [](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& o = e.createObject("CrateDebris", parent);
        auto& sprite = o.addComponent<WorldSprite>();
        sprite.spriteId = "fight/crate-broken";
        sprite.size = {1.1f, 0.6f};
        // The debris removes itself after a delay of 1.5, so whoever spawns it need not keep track
        // of it.
        e.destroy(o, 1.5f);
        return o;
    });
    engine.registerTemplate("HealthPickup", [](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& o = e.createObject("HealthPickup", parent);
        auto& pickup = o.addComponent<HealthPickup>();
        pickup.RestoreHP = 30;
        pickup.pickUpRange = 0.8f;
        pickup.pickupSFX = "health_pickup";
        auto& sprite = o.addComponent<WorldSprite>();
        sprite.spriteId = "fight/health";
        sprite.size = {0.6f, 0.6f};
        sprite.shadow = true;
        return o;
    });
    engine.registerTemplate("Projectile", [](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& o = e.createObject("Projectile", parent);
        auto& shot = o.addComponent<Projectile>();
        shot.destroyOnHit = true;
        shot.damage.damage = 10;
        sprite(o, "fight/projectile", {0.5f, 0.3f}, 0.05f);
        return o;
    });
    registerLoadoutTemplates(engine);
}

} // namespace vexo
