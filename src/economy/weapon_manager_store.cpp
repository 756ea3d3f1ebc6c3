/*
 * Backs the weapons catalogue with the stored preferences. Waking claims the single-instance slot
 * and only then loads ownership and each gun's levels. The carried gun's id is checked both when
 * stored and when read, so an id that no longer fits the catalogue reads as gun 0.
 */
#include "economy/weapon_manager_store.h"

#include "core/game_controller.h"
#include "core/single_instance.h"
#include "economy/ownership_keys.h"

namespace vexo {

bool WeaponManagerStore::isCreated(Engine& engine) { return vexo::isCreated<WeaponManagerStore>(engine); }

void WeaponManagerStore::awake() {
    if (claimSingleInstance(*this, GameController::Instance(engine()).weaponManager))
        InitializePlayerPrefs();
}

void WeaponManagerStore::InitializePlayerPrefs() {
    initializeOwnership(engine().prefs(), kUnlockedKey, gunModels.size());
    for (GunModel& gun : gunModels)
        gun.initializeGun(engine().prefs());
}

bool WeaponManagerStore::GetIsGunUnlocked(int32_t id) const { return isOwned(engine().prefs(), kUnlockedKey, id); }

GunModel& WeaponManagerStore::GetGunModelWithId(int32_t id) { return gunModels.at(static_cast<size_t>(id)); }

void WeaponManagerStore::PurchaseGun(int32_t id) { setOwned(engine().prefs(), kUnlockedKey, id); }

int32_t WeaponManagerStore::GetSelectedGun() const {
    const int32_t id = engine().prefs().getInt(kSelectedGunKey, 0);
    const bool usable = id >= 0 && static_cast<size_t>(id) < gunModels.size() && GetIsGunUnlocked(id);
    return usable ? id : 0;
}

bool WeaponManagerStore::SetSelectedGun(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= gunModels.size() || !GetIsGunUnlocked(id))
        return false;
    // The default of -1 matches no valid id, so choosing gun 0 with nothing stored still writes
    // it, while showing the same gun again writes nothing.
    if (engine().prefs().getInt(kSelectedGunKey, -1) != id)
        engine().prefs().setInt(kSelectedGunKey, id);
    return true;
}

} // namespace vexo
