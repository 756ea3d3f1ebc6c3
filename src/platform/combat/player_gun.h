#pragma once
// The gun a fighter carries: it fires the projectile template from the object's
// ProjectileSpawnPos along the unit's facing, at most `fireRate` shots a second,
// `clipSize` shots a clip. `totalBullets` counts every bullet left for the stage, those in
// the clip included. An empty clip reloads by itself; Reload() asks for it sooner. The
// reload takes `reloadTime` seconds of game time.
#include <string>

#include "platform/engine/component.h"
#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace vexo {

class PlayerGun : public Component {
public:
    struct Stats {
        int clipSize = 0;
        int totalBullets = 0;
        int damage = 0;
        float fireRate = 1.0f;   // shots per second at most
        float reloadTime = 1.0f; // seconds
        float range = 6.0f;      // distance a shot flies
    };

    int gunId = 0;
    int clipSize = 0;
    int bulletsInClip = 0;
    int totalBullets = 0;
    int damage = 0;
    float fireRate = 1.0f;
    float reloadTime = 1.0f;
    float range = 6.0f;
    bool isReloading = false;
    std::string projectileTemplate = "Projectile";
    std::string muzzleFlashTemplate; // "" for none
    float projectileSpeed = 14.0f;
    std::string shotSFX = "gunshot";
    std::string reloadSFX = "reload";
    Signal<> onFired;

    PlayerGun();
    void update() override;

    // A full load for a stage: the clip filled from the stage's bullets.
    void load(int id, const Stats& stats);
    // True when a shot left the gun.
    bool Fire();
    // Starts a reload when the clip has room and bullets are left; true when it started.
    bool Reload();
    // 0..1 of the reload under way; 0 when none is.
    float reloadProgress() const;
    bool canFireNow() const;
    // A press would fire now: the gun can, and its unit stands so that it can shoot.
    bool readyToFire() const { return unitCanShoot() && canFireNow(); }
    // Reload() would start a reload now.
    bool canReload() const;

private:
    bool unitCanShoot() const;
    Vec3 muzzlePosition(float facing) const;

    double m_lastShot = -1e9;
    double m_reloadStart = 0.0;
};

} // namespace vexo
