#pragma once
// One upgradable stat of a gun or a character with its table of levels. The two kinds
// differ only in the text their stored key starts with ("Gun", "Character"); the level is
// stored under that text + the owner's id + the item's name.
#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

class Prefs;

inline constexpr char kGunItemKey[] = "Gun";
inline constexpr char kCharacterItemKey[] = "Character";

template <const char* KeyPrefix>
struct UpgradeLevels {
    std::string name;
    int32_t id = 0;
    std::vector<float> values; // the stat at each level, level 0 first
    std::vector<int32_t> cost; // cash to reach each level; entry 0 is never charged
    int32_t purchasedIndex = 0;

    static std::string key(int32_t ownerId, const std::string& itemName) {
        return KeyPrefix + std::to_string(ownerId) + itemName;
    }

    void initializeItem(Prefs& prefs, int32_t ownerId);
    void incrementPurchasedIndex(Prefs& prefs, int32_t ownerId);
    void setPurchasedIndex(int32_t index) { purchasedIndex = index; }
    float GetCurrentItemValues() const { return GetItemValuesById(purchasedIndex); }
    int32_t GetCurrentItemCost() const { return GetItemCostById(purchasedIndex); }
    float GetItemValuesById(int32_t level) const;
    int32_t GetItemCostById(int32_t level) const;

    int32_t topLevel() const { return values.empty() ? 0 : static_cast<int32_t>(values.size()) - 1; }
    bool atMaximum() const { return purchasedIndex >= topLevel(); }
    // What the next level costs; 0 at the top.
    int32_t nextLevelCost() const { return atMaximum() ? 0 : GetItemCostById(purchasedIndex + 1); }
};

extern template struct UpgradeLevels<kGunItemKey>;
extern template struct UpgradeLevels<kCharacterItemKey>;

// The steps a gun and a character take the same way over their list of items.
template <class Item>
void initializeItems(std::vector<Item>& items, Prefs& prefs, int32_t ownerId) {
    for (Item& item : items)
        item.initializeItem(prefs, ownerId);
}

template <class Item>
void advanceAll(std::vector<Item>& items, Prefs& prefs, int32_t ownerId) {
    for (Item& item : items)
        item.incrementPurchasedIndex(prefs, ownerId);
}

template <class Item>
bool allAtMaximum(const std::vector<Item>& items) {
    for (const Item& item : items)
        if (!item.atMaximum())
            return false;
    return true;
}

// The sum of the next-level prices; items at their top add nothing. Next levels may be
// free, so a total of 0 does not mean every item is at its top.
template <class Item>
int32_t nextLevelsCost(const std::vector<Item>& items) {
    int64_t total = 0;
    for (const Item& item : items)
        total += item.nextLevelCost();
    return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

} // namespace vexo
