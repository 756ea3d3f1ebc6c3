/*
 * Copies the values of the first two upgrade items into health and damage. Buying an upgrade does
 * not refresh these copies, so updateAllValues has to run after a purchase before either field is
 * read.
 */
#include "economy/character_model.h"

namespace vexo {

void CharacterModel::initializeCharacter() {
    initializeItems(upgradeItems, id);
    updateAllValues();
}

void CharacterModel::updateAllValues() {
    if (upgradeItems.size() < 2)
        return;
    health = upgradeItems[0].GetCurrentItemValues();
    damage = upgradeItems[1].GetCurrentItemValues();
}

void CharacterModel::BuyUpgradeById(int32_t upgradeId) { GetUpgradeItemById(upgradeId).incrementPurchasedIndex(id); }

void CharacterModel::BuyAllUpgrades() { advanceAll(upgradeItems, id); }

UpgradeItemCharacter& CharacterModel::GetUpgradeItemById(int32_t upgradeId) {
    return upgradeItems.at(static_cast<size_t>(upgradeId));
}

} // namespace vexo
