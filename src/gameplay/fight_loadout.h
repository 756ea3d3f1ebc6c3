#pragma once
// On the player: brings what was bought into the stage and uses it. At the stage's start
// it loads the carried gun ("SelectedGun") with its upgraded stats, fills the shield from
// the equipped armour and raises the maximum health by the character's health upgrade.
// In the fight it answers the gun's and the consumables' actions (keys, touch controls,
// HUD buttons): each consumable is taken from the ledger in the very call that uses it,
// and refused with a notice, nothing taken, when there is none (a medipack also at full
// health).
#include <string>

#include "platform/combat/damage_object.h"
#include "platform/combat/loadout_actions.h"
#include "platform/engine/component.h"
#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace vexo {

enum class INPUTACTION;
class HealthSystem;
class PlayerGun;
class StoreManager;

class FightLoadout : public Component, public ILoadoutActions {
public:
    // The share of the maximum health a medipack gives back.
    float mediPackShare = 0.4f;
    int missileDamage = 70;
    float missileSpeed = 16.0f;
    float missileRange = 16.0f;
    int airStrikeDamage = 45;
    float airStrikeWarning = 1.2f;
    int grenadeDamage = 40;
    float grenadeThrow = 3.0f;    // how far ahead it lands
    float grenadeFlight = 0.7f;   // seconds in the air
    float grenadeRadius = 1.6f;
    std::string missileTemplate = "Missile";
    std::string airStrikeTemplate = "AirStrike";
    std::string grenadeTemplate = "Grenade";

    // Raised with a short text when a use is refused.
    Signal<const std::string&> onNotice;

    FightLoadout();
    void onEnable() override;
    void onDisable() override;
    void start() override;

    // Each is true when it went ahead.
    bool Shoot();
    bool Reload();
    bool UseMediPack();
    bool FireMissile();
    bool CallAirStrike();
    bool ThrowGrenade();

    void onAction(INPUTACTION action);
    bool accepts(INPUTACTION action) const override;
    int usesLeft(INPUTACTION action) const override;

private:
    bool canUse() const;
    StoreManager* ledger() const;
    PlayerGun* gun() const;
    HealthSystem* health() const;
    bool refuse(const std::string& notice);
    DamageObject heavyHit(int damage) const;
    float facing() const;
    // A copy of the template `name` that carries a T, or nullptr after a line that says the
    // `what` template is missing and what the use did not do; nothing is left behind.
    template <class T>
    T* makeFromTemplate(const std::string& name, const char* what, const char* notDone);

    ScopedConnection m_actionListener; // while enabled
};

} // namespace vexo
