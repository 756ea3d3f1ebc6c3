/*
 * Loads, raises and reads the stored level of one character stat. initializeItem brings the level
 * from the preferences into purchasedIndex, and the current-level getters then use that index on
 * the value and cost tables. incrementPurchasedIndex moves it and writes it back under the same
 * key, so a load has to come before the first raise.
 */
#include "economy/upgrade_item_character.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace vexo {

namespace {

template <class T>
T at(const std::vector<T>& list, int32_t index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // entries, -1 and 3 both give zero.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return T{};
    return list[static_cast<size_t>(index)];
}

} // namespace

void UpgradeItemCharacter::initializeItem(int32_t characterId) {
    Prefs& prefs = Engine::current().prefs();
    const std::string k = key(characterId, name);
    if (!prefs.hasKey(k))
        prefs.setInt(k, 0);
    const int32_t stored = prefs.getInt(k, 0);
    // An empty table gives 0 - 1 = -1, raised to 0 so that the clamp below keeps ordered bounds.
    const int32_t top = std::max<int32_t>(0, static_cast<int32_t>(values.size()) - 1);
    // A stored level outside the table (an edited or older store) is held at its ends.
    if (stored < 0 || stored > top)
        Debug::logWarning("Character upgrade " + k + " holds level " + std::to_string(stored) + "; using " +
                          std::to_string(std::clamp(stored, 0, top)));
    setPurchasedIndex(std::clamp(stored, 0, top));
}

void UpgradeItemCharacter::incrementPurchasedIndex(int32_t characterId) {
    const int32_t top = std::max<int32_t>(0, static_cast<int32_t>(values.size()) - 1);
    purchasedIndex = std::min(purchasedIndex + 1, top);
    Engine::current().prefs().setInt(key(characterId, name), purchasedIndex);
}

void UpgradeItemCharacter::setPurchasedIndex(int32_t index) { purchasedIndex = index; }

float UpgradeItemCharacter::GetCurrentItemValues() const { return at(values, purchasedIndex); }
int32_t UpgradeItemCharacter::GetCurrentItemCost() const { return at(cost, purchasedIndex); }
float UpgradeItemCharacter::GetItemValuesById(int32_t level) const { return at(values, level); }
int32_t UpgradeItemCharacter::GetItemCostById(int32_t level) const { return at(cost, level); }

} // namespace vexo
