#pragma once
// One kind of enemy of a stage (soldiers, tanks or helicopters): how many there are, how
// many start on the field, the waves that follow and each enemy's stats.
#include <cstdint>
#include <vector>

#include "data/conversion.h"
#include "data/enemy_model_meta.h"

namespace vexo {

class VexoMap;

struct LevelEnemiesMeta {
    int32_t enemiesCount = 0;
    int32_t totalWaves = 0;
    int32_t initialCount = 0;
    std::vector<EnemyModelMeta> initialMeta;
    std::vector<EnemyModelMeta> wavesMeta;
    std::vector<int32_t> waveGenerationCount;
    // Read from the key "enemiesInWave".
    std::vector<int32_t> enemiesInWaveArray;

    // Written out rather than defaulted, so a record made in place is not first zeroed whole
    // and then given its initial values.
    LevelEnemiesMeta() {}

    // A missing map logs and gives the empty group.
    static Converted<LevelEnemiesMeta> fromMap(const VexoMap* meta);
    // The same into a group fresh from its default constructor, where it lies.
    static ReadStatus readInto(const VexoMap* meta, LevelEnemiesMeta& group);
};

} // namespace vexo
