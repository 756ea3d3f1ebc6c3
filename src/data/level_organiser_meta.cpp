#include "data/level_organiser_meta.h"

#include "data/record_fields.h"
#include "platform/engine/log.h"

namespace vexo {

Converted<LevelOrganiserMeta> LevelOrganiserMeta::fromMap(const VexoMap* levelDetails) {
    LevelOrganiserMeta organiser;
    if (!levelDetails) {
        Debug::log("Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null");
        return organiser;
    }
    RecordFields fields(*levelDetails);
    if (fields.flag("shouldReadMeta", organiser.shouldReadMeta, false)
            .integer("totalEnemies", organiser.totalEnemies, 0)
            .failed())
        return fields.error();
    struct Group {
        const char* key;
        std::optional<LevelEnemiesMeta> LevelOrganiserMeta::*field;
    };
    static constexpr Group kGroups[] = {
        {"soldierEnemies", &LevelOrganiserMeta::soldiersMeta},
        {"tankEnemies", &LevelOrganiserMeta::tankEnemies},
        {"heliEnemies", &LevelOrganiserMeta::heliEnemies},
    };
    for (const Group& group : kGroups) {
        const Value* value = levelDetails->find(group.key);
        if (!value)
            continue;
        Converted<LevelEnemiesMeta> enemies = LevelEnemiesMeta::fromMap(value->asMap());
        if (!enemies)
            return Failure{enemies.error()};
        organiser.*group.field = std::move(enemies).value();
    }
    return organiser;
}

} // namespace vexo
