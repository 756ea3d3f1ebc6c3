/*
 * Fills a stage's organiser from its map: first the two plain values, then a group for each enemy
 * key that is present. Groups are built inside the organiser by LevelEnemiesMeta::readInto, and
 * the first failed conversion ends the reading.
 */
#include "data/level_organiser_meta.h"

#include <array>
#include <string_view>

#include "data/record_fields.h"
#include "platform/base/log.h"

namespace vexo {

namespace {
// The keys of an organiser, in the order the file holds them.
enum Key : size_t { ShouldReadMeta, TotalEnemies, SoldierEnemies, TankEnemies, HeliEnemies, KeyCount };
// Names are matched to Key by position, so both lists must change together: HeliEnemies is 4 and
// names the fifth text.
constexpr std::array<std::string_view, KeyCount> kKeys = {
    "shouldReadMeta", "totalEnemies", "soldierEnemies", "tankEnemies", "heliEnemies"};
} // namespace

Converted<LevelOrganiserMeta> LevelOrganiserMeta::fromMap(const VexoMap* levelDetails) {
    return readRecord<LevelOrganiserMeta>(levelDetails);
}

ReadStatus LevelOrganiserMeta::readInto(const VexoMap* levelDetails, LevelOrganiserMeta& organiser) {
    if (!levelDetails) {
        Debug::log("Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null");
        return {};
    }
    RecordFields fields(*levelDetails, kKeys);
    if (fields.flag(ShouldReadMeta, organiser.shouldReadMeta, false)
            .integer(TotalEnemies, organiser.totalEnemies, 0)
            .failed())
        return fields.error();
    struct Group {
        Key key;
        std::optional<LevelEnemiesMeta> LevelOrganiserMeta::*field;
    };
    static constexpr Group kGroups[] = {
        {SoldierEnemies, &LevelOrganiserMeta::soldiersMeta},
        {TankEnemies, &LevelOrganiserMeta::tankEnemies},
        {HeliEnemies, &LevelOrganiserMeta::heliEnemies},
    };
    for (const Group& group : kGroups) {
        const Value* value = fields.find(group.key);
        if (!value)
            continue;
        // The group is created before it is read, so a failure leaves it partly filled and the
        // groups before it complete.
        if (ReadStatus status = LevelEnemiesMeta::readInto(value->asMap(), (organiser.*group.field).emplace()); !status)
            return status;
    }
    return {};
}

} // namespace vexo
