#pragma once
// One upgradable stat of a character (health, damage) with its table of levels. The level
// is stored under "Character" + character id + item name.
#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

struct UpgradeItemCharacter {
    std::string name;
    int32_t id = 0;
    std::vector<float> values; // the stat at each level, level 0 first
    std::vector<int32_t> cost; // cash to reach each level; entry 0 is never charged
    int32_t purchasedIndex = 0;

    static std::string key(int32_t characterId, const std::string& itemName) {
        return "Character" + std::to_string(characterId) + itemName;
    }

    void initializeItem(int32_t characterId);
    void incrementPurchasedIndex(int32_t characterId);
    void setPurchasedIndex(int32_t index);
    float GetCurrentItemValues() const;
    int32_t GetCurrentItemCost() const;
    float GetItemValuesById(int32_t level) const;
    int32_t GetItemCostById(int32_t level) const;
    bool atMaximum() const { return purchasedIndex + 1 >= static_cast<int32_t>(values.size()); }
};

} // namespace vexo
