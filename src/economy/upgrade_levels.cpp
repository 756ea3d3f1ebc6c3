/*
 * Loads, advances and looks up the level of one upgradable stat. initializeItem must run before
 * the level is used, as it brings the stored level into purchasedIndex; after that, lookups use
 * the copy in memory and increments write both.
 */
#include "economy/upgrade_levels.h"

#include <algorithm>

#include "platform/prefs/prefs.h"
#include "platform/base/log.h"

namespace vexo {

namespace {

// Outside the table the value is T{}, which is 0 for both costs and stats.
template <class T>
T entry(const std::vector<T>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return T{};
    return list[static_cast<size_t>(index)];
}

} // namespace

template <const char* KeyPrefix>
void UpgradeLevels<KeyPrefix>::initializeItem(Prefs& prefs, int32_t ownerId) {
    const std::string k = key(ownerId, name);
    if (!prefs.hasKey(k))
        prefs.setInt(k, 0);
    const int32_t stored = prefs.getInt(k, 0);
    // A stored level outside the table (an edited store, or a table made shorter) is held
    // at its ends rather than read past them.
    const int32_t level = std::clamp(stored, 0, topLevel());
    // With four levels, a stored 7 is used as 3. The stored number itself stays until the next
    // increment writes over it.
    if (level != stored)
        Debug::logWarning("Upgrade " + k + " holds level " + std::to_string(stored) + "; using " +
                          std::to_string(level));
    setPurchasedIndex(level);
}

template <const char* KeyPrefix>
void UpgradeLevels<KeyPrefix>::incrementPurchasedIndex(Prefs& prefs, int32_t ownerId) {
    // Stays at the top: with three levels, index 2 remains 2.
    purchasedIndex = std::min(purchasedIndex + 1, topLevel());
    prefs.setInt(key(ownerId, name), purchasedIndex);
}

template <const char* KeyPrefix>
float UpgradeLevels<KeyPrefix>::GetItemValuesById(int32_t level) const {
    return entry(values, level);
}

template <const char* KeyPrefix>
int32_t UpgradeLevels<KeyPrefix>::GetItemCostById(int32_t level) const {
    return entry(cost, level);
}

// The template bodies live in this file, so a new key prefix needs its own line here and a
// matching extern line in the header.
template struct UpgradeLevels<kGunItemKey>;
template struct UpgradeLevels<kCharacterItemKey>;

} // namespace vexo
