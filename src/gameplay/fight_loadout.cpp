/*
 * Turns input actions and calls by exposed name into the same six use methods. The consumables
 * that spawn something share one order: check that use is allowed, check the count, make the
 * object from its template, take one from the ledger, then set the object up. The queries
 * `accepts` and `usesLeft` read the same state but change nothing and raise no notice. Counts live
 * in the StoreManager and are read afresh each time, so this component keeps no copy that could go
 * stale.
 */
#include "gameplay/fight_loadout.h"

#include <algorithm>
#include <cmath>

#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "economy/weapon_manager_store.h"
#include "gameplay/carried_character.h"
#include "gameplay/loadout_stats.h"
#include "platform/base/log.h"
#include "platform/combat/blast.h"
#include "platform/combat/camera_follow.h"
#include "platform/combat/combat_effects.h"
#include "platform/combat/fight_gate.h"
#include "platform/combat/health_system.h"
#include "platform/combat/input_manager.h"
#include "platform/combat/plane_bounds.h"
#include "platform/combat/player_combat.h"
#include "platform/combat/player_gun.h"
#include "platform/combat/player_shield.h"
#include "platform/combat/projectile.h"
#include "platform/combat/world_sprite.h"
#include "platform/engine/engine.h"

namespace vexo {

FightLoadout::FightLoadout() {
    expose("Shoot", [this] { Shoot(); });
    expose("Reload", [this] { Reload(); });
    expose("UseMediPack", [this] { UseMediPack(); });
    expose("FireMissile", [this] { FireMissile(); });
    expose("CallAirStrike", [this] { CallAirStrike(); });
    expose("ThrowGrenade", [this] { ThrowGrenade(); });
}

// The handler captures `this`, so the connection is held in a member and dropped in `onDisable`; a
// disabled loadout no longer reacts to combat input.
void FightLoadout::onEnable() {
    m_actionListener = InputManager::events(engine()).onCombatInputEvent.connectScoped(
        Ref<Object>(*this), [this](INPUTACTION action) { onAction(action); });
}

void FightLoadout::onDisable() { m_actionListener.reset(); }

// The gun, shield and health steps are independent: a missing store, component or character skips
// its own step and leaves the others to run. Without a GameController the player keeps the values
// set on the components.
void FightLoadout::start() {
    const GameController* hub = GameController::existing(engine());
    if (!hub)
        return;
    if (WeaponManagerStore* guns = hub->weaponManager.get(); guns && !guns->gunModels.empty()) {
        const int32_t id = guns->GetSelectedGun();
        if (PlayerGun* g = gun())
            g->load(id, gunStatsOf(guns->GetGunModelWithId(id)));
    }
    if (const StoreManager* store = hub->storeManager.get()) {
        const int value = shieldOfEquippedArmour(*store);
        auto* shield = gameObject().getComponent<PlayerShield>();
        // A shield component is added only when the armour gives a positive value, but one that is
        // already there is set even to 0, so it can't keep an amount the equipped armour doesn't
        // give.
        if (!shield && value > 0)
            shield = &gameObject().addComponent<PlayerShield>();
        if (shield)
            shield->setFull(value);
    }
    if (const CharacterModel* character = carriedCharacter(engine()))
        if (HealthSystem* h = health()) {
            // The upgrade takes the component's present MaxHp as its base. CurrentHp is filled
            // afterwards, so the player starts at the raised maximum and not at the old one.
            h->MaxHp = maxHpWithHealthUpgrade(h->MaxHp, *character);
            h->CurrentHp = h->MaxHp;
        }
}

// The results are dropped here; a player who is refused learns of it through `onNotice`, which the
// use methods raise themselves.
void FightLoadout::onAction(INPUTACTION action) {
    switch (action) {
    case INPUTACTION::SHOOT: Shoot(); break;
    case INPUTACTION::RELOAD: Reload(); break;
    case INPUTACTION::MEDIPACK: UseMediPack(); break;
    case INPUTACTION::MISSILE: FireMissile(); break;
    case INPUTACTION::AIRSTRIKE: CallAirStrike(); break;
    case INPUTACTION::GRENADE: ThrowGrenade(); break;
    default: break;
    }
}

// Answers whether a use would be worth offering now, without trying it. Its conditions have to be
// kept in step with those in the use methods, or a control could look usable and then be refused.
// A missing template is not foreseen here.
bool FightLoadout::accepts(INPUTACTION action) const {
    if (!canUse())
        return false;
    const PlayerGun* g = gun();
    const HealthSystem* h = health();
    switch (action) {
    case INPUTACTION::SHOOT: return g && g->readyToFire();
    case INPUTACTION::RELOAD: return g && g->canReload();
    case INPUTACTION::MEDIPACK: return usesLeft(action) > 0 && h && h->CurrentHp < h->MaxHp;
    case INPUTACTION::MISSILE:
    case INPUTACTION::AIRSTRIKE:
    case INPUTACTION::GRENADE: return usesLeft(action) > 0;
    default: return false;
    }
}

// Covers the four consumables only. SHOOT and RELOAD also give 0, which says nothing about the
// gun's bullets, and so does a missing store.
int FightLoadout::usesLeft(INPUTACTION action) const {
    const StoreManager* store = ledger();
    if (!store)
        return 0;
    switch (action) {
    case INPUTACTION::MEDIPACK: return store->GetMediPackCount();
    case INPUTACTION::MISSILE: return store->GetMissileCount();
    case INPUTACTION::AIRSTRIKE: return store->GetAirStrikeCount();
    case INPUTACTION::GRENADE: return store->GetGernadesCount();
    default: return 0;
    }
}

StoreManager* FightLoadout::ledger() const {
    const GameController* hub = GameController::existing(engine());
    return hub ? hub->storeManager.get() : nullptr;
}

PlayerGun* FightLoadout::gun() const { return gameObject().getComponent<PlayerGun>(); }

HealthSystem* FightLoadout::health() const { return gameObject().getComponent<HealthSystem>(); }

// Nothing is used while the game is paused, while the fight's gate is shut (before FIGHT,
// after the end), or once the player has fallen.
bool FightLoadout::canUse() const {
    // Only a time scale of exactly zero counts as paused; slowed time still allows use.
    if (engine().time().timeScale == 0.0f || !FightGate::open(engine()))
        return false;
    const auto* unit = gameObject().getComponent<CombatUnit>();
    // An object without a CombatUnit counts as alive.
    return !unit || !unit->isDead();
}

// Returns false so that a caller can raise the notice and report the failure in one statement.
bool FightLoadout::refuse(const std::string& notice) {
    onNotice.emit(notice);
    return false;
}

float FightLoadout::facing() const {
    const auto* unit = gameObject().getComponent<CombatUnit>();
    return facingSign(unit ? unit->currentDirection : DIRECTION::Left);
}

// The missile, air strike and grenade all hit through this, so they share the knock-down, the
// defence override and the sound, and differ only in damage.
DamageObject FightLoadout::heavyHit(int damage) const {
    DamageObject hit(damage, &gameObject());
    hit.knockDown = true;
    hit.DefenceOverride = true;
    hit.hitSFX = "hit";
    return hit;
}

// The notice depends on `totalBullets`, not on whether the gun is ready. While bullets remain, a
// shot that `Fire` turns down just returns false, with no notice from here.
bool FightLoadout::Shoot() {
    PlayerGun* g = gun();
    if (!g || !canUse())
        return false;
    if (g->totalBullets <= 0)
        return refuse("Out of bullets");
    return g->Fire();
}

bool FightLoadout::Reload() {
    PlayerGun* g = gun();
    return g && canUse() && g->Reload();
}

bool FightLoadout::UseMediPack() {
    StoreManager* store = ledger();
    HealthSystem* h = health();
    if (!store || !h || !canUse())
        return false;
    // The count is checked before the health, so a player with no medipacks and full health is
    // told about the medipacks.
    if (store->GetMediPackCount() <= 0)
        return refuse("No medipacks");
    if (h->CurrentHp >= h->MaxHp)
        return refuse("Health is full");
    store->GiveMediPack(-1);
    // With the default share of 0.4, a maximum of 100 gives back 40. The floor of 1 matters for
    // tiny maximums: a maximum of 1 would round 0.4 down to 0 and the medipack would be spent for
    // nothing.
    h->AddHealth(std::max(1, static_cast<int>(std::lround(h->MaxHp * mediPackShare))));
    CombatEffects::sound(engine(), "health_pickup", transform().position());
    return true;
}

// Callers take the consumable from the ledger only after this has returned a component, so a
// missing or incomplete template costs the player nothing.
template <class T>
T* FightLoadout::makeFromTemplate(const std::string& name, const char* what, const char* notDone) {
    GameObject* made = engine().instantiate(name);
    T* component = made ? made->getComponent<T>() : nullptr;
    if (!component) {
        Debug::logError(std::string("FightLoadout :: no ") + what + " template \"" + name + "\"; " + notDone);
        // The template may exist yet lack a T; that copy is removed, or it would stay in the scene
        // without being set up.
        if (made)
            engine().destroy(*made);
    }
    return component;
}

bool FightLoadout::FireMissile() {
    StoreManager* store = ledger();
    if (!store || !canUse())
        return false;
    if (store->GetMissileCount() <= 0)
        return refuse("No missiles");
    auto* projectile = makeFromTemplate<Projectile>(missileTemplate, "missile", "nothing fired");
    if (!projectile)
        return false;
    GameObject* missile = &projectile->gameObject();
    store->GiveMissile(-1);
    // One reading of the facing drives the offset, the flight direction and the sprite flip, so
    // the three can't disagree. The missile starts 0.7 ahead of the player and 1.2 up.
    const float side = facing();
    missile->transform().setPosition(transform().position() + Vec3{side * 0.7f, 1.2f, 0.0f});
    projectile->direction = side < 0.0f ? DIRECTION::Right : DIRECTION::Left;
    projectile->speed = missileSpeed;
    projectile->range = missileRange;
    projectile->destroyOnHit = true;
    projectile->SetDamage(heavyHit(missileDamage));
    if (auto* sprite = missile->getComponent<WorldSprite>())
        sprite->flipX = side < 0.0f;
    CombatEffects::sound(engine(), "missile", transform().position());
    return true;
}

bool FightLoadout::CallAirStrike() {
    StoreManager* store = ledger();
    if (!store || !canUse())
        return false;
    if (store->GetAirStrikeCount() <= 0)
        return refuse("No air strikes");
    auto* blast = makeFromTemplate<Blast>(airStrikeTemplate, "air strike", "nothing called");
    if (!blast)
        return false;
    GameObject* strike = &blast->gameObject();
    store->GiveAirStrike(-1);
    // Everyone on screen: the whole view across, the whole strip in depth.
    const CameraFollow* camera = CameraFollow::current(engine());
    const PlaneBounds& plane = PlaneBounds::of(engine());
    // Without a camera the strike is centred on the player and reaches 8 to either side.
    const float x = camera ? camera->x : transform().position().x;
    strike->transform().setPosition({x, 0.0f, (plane.minZ + plane.maxZ) * 0.5f});
    blast->delay = airStrikeWarning;
    blast->halfWidth = camera ? camera->viewWidth * 0.5f : 8.0f;
    // Half the strip plus a margin of 1 past each edge: for a strip from -2 to 2 the centre is 0
    // and the half depth 3, so the blast spans -3 to 3.
    blast->halfDepth = (plane.maxZ - plane.minZ) * 0.5f + 1.0f;
    blast->damage = heavyHit(airStrikeDamage);
    CombatEffects::sound(engine(), "siren", transform().position());
    return true;
}

bool FightLoadout::ThrowGrenade() {
    StoreManager* store = ledger();
    if (!store || !canUse())
        return false;
    if (store->GetGernadesCount() <= 0)
        return refuse("No grenades");
    auto* blast = makeFromTemplate<Blast>(grenadeTemplate, "grenade", "nothing thrown");
    if (!blast)
        return false;
    GameObject* grenade = &blast->gameObject();
    store->GiveGernades(-1);
    const Vec3 here = transform().position();
    // The landing point is clamped to the walkable plane, so a throw near an edge may fall short
    // of the full `grenadeThrow`. From x = 5 with a facing of -1, the point is x = 2 before
    // clamping.
    const Vec3 landing = PlaneBounds::of(engine()).clamp(here + Vec3{facing() * grenadeThrow, 0.0f, 0.0f});
    grenade->transform().setPosition({landing.x, 0.0f, landing.z});
    blast->thrown = true;
    // The flight starts near the player, a little ahead and 1.4 up, while the object itself
    // already sits at the landing point on the ground.
    blast->thrownFrom = here + Vec3{facing() * 0.4f, 1.4f, 0.0f};
    blast->delay = grenadeFlight;
    blast->halfWidth = grenadeRadius;
    // The blast area is shallower than it is wide: the default radius of 1.6 gives a half depth of
    // 1.12.
    blast->halfDepth = grenadeRadius * 0.7f;
    blast->damage = heavyHit(grenadeDamage);
    CombatEffects::sound(engine(), "swoosh", here);
    return true;
}

} // namespace vexo
