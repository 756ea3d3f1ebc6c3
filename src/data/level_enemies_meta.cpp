#include "data/level_enemies_meta.h"

#include "data/record_fields.h"
#include "platform/engine/log.h"

namespace vexo {

namespace {
// Every element gives an entry, so the list is as long as the array; elements that are
// not objects give zeroed enemies.
ReadStatus readEnemies(const VexoMap& meta, std::string_view key, std::vector<EnemyModelMeta>& into) {
    ListRef list = meta.GetIList(key);
    for (size_t i = 0; i < list.size(); ++i) {
        Converted<EnemyModelMeta> enemy = EnemyModelMeta::fromMap(list.mapAt(i));
        if (!enemy)
            return Failure{enemy.error()};
        into.push_back(std::move(enemy).value());
    }
    return {};
}

// Objects holding "count" contribute it; other elements are skipped.
void readCounts(const ListRef& list, std::vector<int32_t>& into) {
    for (size_t i = 0; i < list.size(); ++i) {
        const VexoMap* element = list.mapAt(i);
        if (element && element->ContainsProperty("count"))
            into.push_back(element->GetIntValueForKey("count", 0));
    }
}
} // namespace

Converted<LevelEnemiesMeta> LevelEnemiesMeta::fromMap(const VexoMap* meta) {
    LevelEnemiesMeta group;
    if (!meta) {
        Debug::log(" Vexo :: enemy Details null");
        return group;
    }
    RecordFields(*meta)
        .integer("enemiesCount", group.enemiesCount, 1)
        .integer("initialCount", group.initialCount, 1)
        .integer("totalWaves", group.totalWaves, 1);
    if (ReadStatus status = readEnemies(*meta, "initialMeta", group.initialMeta); !status)
        return Failure{status.error()};
    if (ReadStatus status = readEnemies(*meta, "wavesMeta", group.wavesMeta); !status)
        return Failure{status.error()};
    if (meta->ContainsProperty("waveGenerationCount")) {
        ListRef list = meta->GetIList("waveGenerationCount");
        Debug::log("waveGenerationCountIList " + std::to_string(list.size()));
        readCounts(list, group.waveGenerationCount);
    }
    readCounts(meta->GetIList("enemiesInWave"), group.enemiesInWaveArray);
    return group;
}

} // namespace vexo
