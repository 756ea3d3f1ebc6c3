/*
 * Loads a gun's upgrade items from the prefs and copies their current values into plain stat
 * fields. The fields are a snapshot: they change only when updateAllValues runs.
 */
#include "economy/gun_model.h"

#include "economy/whole_number.h"

namespace vexo {

void GunModel::initializeGun(Prefs& prefs) {
    initializeItems(upgradeItems, prefs, id);
    updateAllValues();
}

void GunModel::updateAllValues() {
    // With fewer than six items no stat is touched, so there is never a partial refresh.
    if (upgradeItems.size() < kItemCount)
        return;
    auto value = [this](size_t i) { return upgradeItems[i].GetCurrentItemValues(); };
    clipSize = toWholeNumber(value(0));
    damage = toWholeNumber(value(1));
    reloadTime = toWholeNumber(value(2));
    zoomValue = toWholeNumber(value(3));
    // Fire rate alone keeps its fraction.
    fireRate = value(4);
    totalBullets = toWholeNumber(value(5));
}

// Unlike upgradeClipSize and upgradeDamage, this leaves the stat fields stale; the caller runs
// updateAllValues.
void GunModel::BuyUpgradeById(Prefs& prefs, int32_t upgradeId) {
    GetUpgradeItemById(upgradeId).incrementPurchasedIndex(prefs, id);
}

void GunModel::upgradeClipSize(Prefs& prefs) {
    GetClipSizeItem().incrementPurchasedIndex(prefs, id);
    updateAllValues();
}

void GunModel::upgradeDamage(Prefs& prefs) {
    GetDamageItem().incrementPurchasedIndex(prefs, id);
    updateAllValues();
}

UpgradeItem& GunModel::GetUpgradeItemById(int32_t upgradeId) { return upgradeItems.at(static_cast<size_t>(upgradeId)); }

} // namespace vexo
