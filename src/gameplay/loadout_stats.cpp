/*
 * Turns purchased upgrades and armour into plain combat numbers without changing the ledger or the
 * models passed in. Out-of-range inputs are clamped or replaced by a default, so callers get no
 * negative stats.
 */
#include "gameplay/loadout_stats.h"

#include <algorithm>
#include <cmath>

#include "economy/store_manager.h"
#include "economy/whole_number.h"

namespace vexo {

namespace {
constexpr size_t kHealthItem = 0;
}

PlayerGun::Stats gunStatsOf(GunModel gun) {
    // Works on the by-value copy, so the caller's gun keeps its own values.
    gun.updateAllValues();
    PlayerGun::Stats s;
    s.clipSize = std::max(0, gun.clipSize);
    s.totalBullets = std::max(0, gun.totalBullets);
    s.damage = std::max(0, static_cast<int>(gun.damage));
    s.fireRate = std::isfinite(gun.fireRate) ? std::max(0.0f, gun.fireRate) : 0.0f;
    // A value of 2 gives 4 / 2 = 2 seconds; the floor of 1 also rules out division by zero.
    s.reloadTime = kReloadSeconds / std::max(1.0f, gun.reloadTime);
    s.range = kBaseRange + kRangePerZoom * std::max(0.0f, gun.zoomValue);
    return s;
}

int shieldOfEquippedArmour(const StoreManager& ledger) {
    const int32_t pack = ledger.GetSelectedArmour();
    if (pack < 0 || static_cast<size_t>(pack) >= ledger.armourPackItemCount.size())
        return 0;
    return std::max(0, ledger.armourPackItemCount[static_cast<size_t>(pack)]);
}

float boughtAboveLevelZero(const UpgradeItemCharacter& item) {
    if (item.values.empty())
        return 0.0f;
    return item.GetCurrentItemValues() - item.GetItemValuesById(0);
}

int maxHpWithHealthUpgrade(int templateMaxHp, const CharacterModel& character) {
    if (character.upgradeItems.size() <= kHealthItem)
        return templateMaxHp;
    // With 100 at level 0, 130 now and a template of 200, the result is 230; a negative gain
    // counts as 0.
    const float gain = boughtAboveLevelZero(character.upgradeItems[kHealthItem]);
    return templateMaxHp + std::max(0, static_cast<int>(toWholeNumber(gain)));
}

} // namespace vexo
