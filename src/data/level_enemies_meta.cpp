#include "data/level_enemies_meta.h"

#include <array>
#include <string_view>

#include "data/record_fields.h"
#include "platform/base/log.h"

namespace vexo {

namespace {
// The keys of an enemy group, in the order the file holds them.
enum Key : size_t {
    EnemiesCount, InitialCount, TotalWaves, InitialMeta, WavesMeta, WaveGenerationCount, EnemiesInWave, KeyCount
};
constexpr std::array<std::string_view, KeyCount> kKeys = {
    "enemiesCount", "initialCount", "totalWaves", "initialMeta", "wavesMeta", "waveGenerationCount", "enemiesInWave"};

// Every element gives an entry, so the list is as long as the array; elements that are
// not objects give zeroed enemies.
ReadStatus readEnemies(const MapsView& list, std::vector<EnemyModelMeta>& into) {
    into.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (ReadStatus status = EnemyModelMeta::readInto(list.at(i), into.emplace_back()); !status)
            return status;
    }
    return {};
}

// Objects holding "count" contribute it; other elements are skipped.
void readCounts(const MapsView& list, std::vector<int32_t>& into) {
    into.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const VexoMap* element = list.at(i);
        if (const Value* count = element ? element->find("count") : nullptr)
            into.push_back(VexoMap::intValue(count, 0));
    }
}
} // namespace

Converted<LevelEnemiesMeta> LevelEnemiesMeta::fromMap(const VexoMap* meta) { return readRecord<LevelEnemiesMeta>(meta); }

ReadStatus LevelEnemiesMeta::readInto(const VexoMap* meta, LevelEnemiesMeta& group) {
    if (!meta) {
        Debug::log(" Vexo :: enemy Details null");
        return {};
    }
    RecordFields fields(*meta, kKeys);
    fields.integer(EnemiesCount, group.enemiesCount, 1)
        .integer(InitialCount, group.initialCount, 1)
        .integer(TotalWaves, group.totalWaves, 1);
    if (ReadStatus status = readEnemies(fields.maps(InitialMeta), group.initialMeta); !status)
        return status;
    if (ReadStatus status = readEnemies(fields.maps(WavesMeta), group.wavesMeta); !status)
        return status;
    if (fields.has(WaveGenerationCount)) {
        MapsView list = fields.maps(WaveGenerationCount);
        logNumbered("waveGenerationCountIList ", int64_t(list.size()));
        readCounts(list, group.waveGenerationCount);
    }
    readCounts(fields.maps(EnemiesInWave), group.enemiesInWaveArray);
    return {};
}

} // namespace vexo
