#pragma once
// One playable character: price, the template stage play spawns, the portrait, and its
// upgradable stats (item 0 health, item 1 damage).
#include <cstdint>
#include <string>
#include <vector>

#include "economy/upgrade_item_character.h"

namespace vexo {

struct CharacterModel {
    std::string name;
    int32_t id = 0;
    int32_t characterCost = 0;
    float damage = 0.0f; // current value of item 1, as of the last updateAllValues
    float health = 0.0f; // current value of item 0, as of the last updateAllValues
    std::string characterPrefab;   // template name
    std::string PlayerHUDPortrait; // sprite id
    std::vector<UpgradeItemCharacter> upgradeItems;

    void initializeCharacter(Prefs& prefs);
    void updateAllValues();
    void BuyUpgradeById(Prefs& prefs, int32_t upgradeId);
    void BuyAllUpgrades(Prefs& prefs);
    UpgradeItemCharacter& GetUpgradeItemById(int32_t upgradeId);
};

} // namespace vexo
