/*
 * Passes a character's items to the prefs under its id and mirrors items 0 and 1 into health and
 * damage. Buying advances only the items, so updateAllValues must follow before those fields are
 * read.
 */
#include "economy/character_model.h"

namespace vexo {

void CharacterModel::initializeCharacter(Prefs& prefs) {
    initializeItems(upgradeItems, prefs, id);
    updateAllValues();
}

void CharacterModel::updateAllValues() {
    if (upgradeItems.size() < 2)
        return;
    health = upgradeItems[0].GetCurrentItemValues();
    damage = upgradeItems[1].GetCurrentItemValues();
}

void CharacterModel::BuyUpgradeById(Prefs& prefs, int32_t upgradeId) {
    GetUpgradeItemById(upgradeId).incrementPurchasedIndex(prefs, id);
}

void CharacterModel::BuyAllUpgrades(Prefs& prefs) { advanceAll(upgradeItems, prefs, id); }

UpgradeItemCharacter& CharacterModel::GetUpgradeItemById(int32_t upgradeId) {
    // at() throws on a bad id, negatives included, as the cast makes them huge.
    return upgradeItems.at(static_cast<size_t>(upgradeId));
}

} // namespace vexo
