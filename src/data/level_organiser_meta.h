#pragma once
// The enemies of one stage: their total and one group per kind of enemy.
#include <cstdint>
#include <optional>

#include "data/conversion.h"
#include "data/level_enemies_meta.h"

namespace vexo {

class VexoMap;

struct LevelOrganiserMeta {
    int32_t totalEnemies = 0;
    // Read from the key "soldierEnemies".
    std::optional<LevelEnemiesMeta> soldiersMeta;
    std::optional<LevelEnemiesMeta> tankEnemies;
    std::optional<LevelEnemiesMeta> heliEnemies;
    // The file has no key for it; it always stays empty.
    std::optional<LevelEnemiesMeta> humveeEnemies;
    bool shouldReadMeta = false;

    // Written out rather than defaulted, so a record made in place is not first zeroed whole
    // and then given its initial values.
    LevelOrganiserMeta() {}

    // A missing map logs and gives an organiser without groups. A group whose key holds
    // something other than an object is built from nothing, and so exists but is empty.
    static Converted<LevelOrganiserMeta> fromMap(const VexoMap* levelDetails);
    // The same into an organiser fresh from its default constructor, where it lies.
    static ReadStatus readInto(const VexoMap* levelDetails, LevelOrganiserMeta& organiser);

    // Organisers are not copied into one another: the receiver stays as it is.
    void copyLevelOrganiserMeta(const LevelOrganiserMeta* meta) {}
};

} // namespace vexo
