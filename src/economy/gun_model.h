#pragma once
// One gun of the weapons catalogue: its price and its six upgradable stats, in the order
// clip size, damage, reload time, zoom, fire rate, total bullets.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/upgrade_item.h"

namespace vexo {

struct GunModel {
    static constexpr size_t kItemCount = 6;

    std::string name;
    int32_t id = 0;
    int32_t weaponCost = 0;
    int32_t clipSize = 0;
    float damage = 0.0f;
    float reloadTime = 0.0f;
    float zoomValue = 0.0f;
    float fireRate = 0.0f;
    int32_t totalBullets = 0;
    std::vector<UpgradeItem> upgradeItems;

    void initializeGun(Prefs& prefs);
    void updateAllValues();
    void BuyUpgradeById(Prefs& prefs, int32_t upgradeId);
    void upgradeClipSize(Prefs& prefs);
    void upgradeDamage(Prefs& prefs);
    UpgradeItem& GetUpgradeItemById(int32_t upgradeId);
    UpgradeItem& GetClipSizeItem() { return GetUpgradeItemById(0); }
    UpgradeItem& GetDamageItem() { return GetUpgradeItemById(1); }
};

} // namespace vexo
