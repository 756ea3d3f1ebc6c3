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

} // namespace vexo
