/*
 * Turns a press into a projectile and keeps the gun's ammunition, rate of fire and reload on game
 * time. Fire() asks the pause, the fight gate, the unit's state and then the gun itself before it
 * makes a shot, spends a bullet and stamps the time from which the next interval is measured.
 * Emptying the clip starts a reload, which update() completes by refilling the clip. The counts
 * begin at zero, so nothing fires until load() has filled them.
 */
#include "platform/combat/player_gun.h"

#include <algorithm>
#include <cmath>

#include "platform/combat/combat_effects.h"
#include "platform/combat/combat_unit.h"
#include "platform/combat/fight_gate.h"
#include "platform/combat/projectile.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {

bool canShootIn(UNITSTATE s) {
    return s == UNITSTATE::IDLE || s == UNITSTATE::WALK || s == UNITSTATE::DEFEND || s == UNITSTATE::JUMPING ||
           s == UNITSTATE::USEWEAPON;
}

} // namespace

PlayerGun::PlayerGun() {
    field("gunId", gunId, Access::ReadOnly);
    field("clipSize", clipSize, Access::ReadOnly);
    field("bulletsInClip", bulletsInClip, Access::ReadOnly);
    field("totalBullets", totalBullets, Access::ReadOnly);
    field("damage", damage, Access::ReadOnly);
    field("fireRate", fireRate, Access::ReadOnly);
    field("reloadTime", reloadTime, Access::ReadOnly);
    field("range", range, Access::ReadOnly);
    field("isReloading", isReloading, Access::ReadOnly);
    expose("Fire", [this] { Fire(); });
    expose("Reload", [this] { Reload(); });
}

void PlayerGun::load(int id, const Stats& stats) {
    gunId = id;
    clipSize = std::max(0, stats.clipSize);
    totalBullets = std::max(0, stats.totalBullets);
    damage = std::max(0, stats.damage);
    // Kept unclamped: canFireNow() refuses a rate of zero or less before it divides by it.
    fireRate = stats.fireRate;
    reloadTime = std::max(0.0f, stats.reloadTime);
    range = std::max(0.0f, stats.range);
    bulletsInClip = std::min(clipSize, totalBullets);
    isReloading = false;
    // Far in the past, so the first shot after a load waits for no interval.
    m_lastShot = -1e9;
}

// On an object without a CombatUnit there is no pose or death to hold the gun back.
bool PlayerGun::unitCanShoot() const {
    const auto* unit = gameObject().getComponent<CombatUnit>();
    return !unit || (!unit->isDead() && canShootIn(unit->state()));
}

bool PlayerGun::canFireNow() const {
    if (isReloading || bulletsInClip <= 0 || totalBullets <= 0 || fireRate <= 0.0f)
        return false;
    // A shot is allowed once a whole interval has passed; a hair of slack keeps a press on
    // the exact frame of the interval from being lost to rounding.
    const double interval = 1.0 / static_cast<double>(fireRate);
    return engine().time().time - m_lastShot >= interval - 1e-6;
}

Vec3 PlayerGun::muzzlePosition(float facing) const {
    Vec3 at = transform().position();
    for (const auto& child : gameObject().children())
        if (child->getComponent<ProjectileSpawnPos>()) {
            // The spawn point's x counts as a distance ahead whatever its sign, so one point
            // serves both facings.
            const Vec3 local = child->transform().localPosition();
            return at + Vec3{facing * std::fabs(local.x), local.y, local.z};
        }
    return at + Vec3{facing * 0.6f, 1.2f, 0.0f};
}

bool PlayerGun::Fire() {
    Engine& e = engine();
    if (e.time().timeScale == 0.0f || !FightGate::open(e) || !unitCanShoot())
        return false;
    // Reached with bullets left when totalBullets was raised after the gun ran dry: the press then
    // starts the reload instead of a shot.
    if (!isReloading && bulletsInClip <= 0) {
        Reload();
        return false;
    }
    if (!canFireNow())
        return false;
    const auto* unit = gameObject().getComponent<CombatUnit>();
    const DIRECTION facing = unit ? unit->currentDirection : DIRECTION::Left;
    const Vec3 muzzle = muzzlePosition(facingSign(facing));
    if (GameObject* shot = e.instantiate(projectileTemplate)) {
        shot->transform().setPosition(muzzle);
        if (auto* projectile = shot->getComponent<Projectile>()) {
            // Projectile::start() makes its velocity from direction and speed once, so both must
            // be set before it runs.
            projectile->direction = facing;
            projectile->speed = projectileSpeed;
            projectile->range = range;
            DamageObject record(damage, &gameObject());
            record.hitSFX = "hit";
            projectile->SetDamage(record);
        }
    }
    if (!muzzleFlashTemplate.empty())
        if (GameObject* flash = e.instantiate(muzzleFlashTemplate)) {
            flash->transform().setPosition(muzzle + Vec3{facingSign(facing) * 0.2f, 0.0f, -0.01f});
        }
    CombatEffects::sound(e, shotSFX, muzzle);
    m_lastShot = e.time().time;
    // The total includes the clip, so a shot lowers both: 6 in the clip of 20 becomes 5 of 19.
    --bulletsInClip;
    --totalBullets;
    onFired.emit();
    if (bulletsInClip <= 0)
        Reload();
    return true;
}

// The clip's room ends at the bullets left: with a clip size of 6 and 4 bullets, all in the clip,
// 4 < 4 refuses the reload.
bool PlayerGun::canReload() const { return !isReloading && bulletsInClip < std::min(clipSize, totalBullets); }

bool PlayerGun::Reload() {
    if (!canReload())
        return false;
    isReloading = true;
    m_reloadStart = engine().time().time;
    CombatEffects::sound(engine(), reloadSFX, transform().position());
    return true;
}

float PlayerGun::reloadProgress() const {
    if (!isReloading)
        return 0.0f;
    if (reloadTime <= 0.0f)
        return 1.0f;
    return clamp01(static_cast<float>((engine().time().time - m_reloadStart) / reloadTime));
}

void PlayerGun::update() {
    if (isReloading && engine().time().time - m_reloadStart >= reloadTime) {
        isReloading = false;
        // The total stays as it is, since the clip's bullets were never taken out of it.
        bulletsInClip = std::min(clipSize, totalBullets);
    }
}

} // namespace vexo
