#pragma once
// Which guns or characters the player owns: one stored int per list position under a
// prefix ("GunUnlocked", "CharacterUnlocked"), 1 owned and 0 not.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/prefs.h"

namespace vexo {

inline std::string ownershipKey(std::string_view prefix, int32_t position) {
    return std::string(prefix) + std::to_string(position);
}

// Writes only the absent keys: position 0 owned, every other locked. Stored keys stay, so
// an entry added to the list later starts locked and nobody loses what they bought.
inline void initializeOwnership(Prefs& prefs, std::string_view prefix, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const std::string key = ownershipKey(prefix, static_cast<int32_t>(i));
        if (!prefs.hasKey(key))
            prefs.setInt(key, i == 0 ? 1 : 0);
    }
}

inline bool isOwned(Prefs& prefs, std::string_view prefix, int32_t position) {
    return prefs.getInt(ownershipKey(prefix, position), 0) != 0;
}

inline void setOwned(Prefs& prefs, std::string_view prefix, int32_t position) {
    prefs.setInt(ownershipKey(prefix, position), 1);
}

} // namespace vexo
