#include "data/enemy_model_meta.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/record_fields.h"
#include "platform/base/log.h"

namespace vexo {

namespace {
// The keys of an enemy object, in the order the file holds them.
enum Key : size_t { Id, PrefabName, Health, Damage, Speed, AttackTime, HitFactor, FireRate, DelayTime, KeyCount };
constexpr std::array<std::string_view, KeyCount> kKeys = {
    "id", "prefabName", "health", "damage", "speed", "attackTime", "hitFactor", "fireRate", "delayTime"};
constexpr size_t kLongestKey = std::ranges::max(kKeys, {}, &std::string_view::size).size();

void zero(EnemyModelMeta& meta) {
    meta.modelMetaId.clear();
    meta.prefabName.clear();
    meta.health = 0;
    meta.damage = meta.speed = meta.attackTime = meta.hitFactor = meta.fireRate = meta.delayTime = 0.0f;
}

// ":: Float value speed 1.69" when the key is present. Most enemies write two of these, so
// the line is put together on the stack.
void logFloat(const RecordFields& fields, Key key, float value) {
    if (!fields.has(key))
        return;
    constexpr std::string_view kPrefix = ":: Float value ";
    char line[kPrefix.size() + kLongestKey + 1 + kNumberTextMax];
    const std::string_view name = fields.name(key);
    char* end = std::copy(kPrefix.begin(), kPrefix.end(), line);
    end = std::copy(name.begin(), name.end(), end);
    *end++ = ' ';
    end = writeFloatText(end, value);
    Debug::log(std::string_view(line, size_t(end - line)));
}
} // namespace

Converted<EnemyModelMeta> EnemyModelMeta::fromMap(const VexoMap* enemy) { return readRecord<EnemyModelMeta>(enemy); }

ReadStatus EnemyModelMeta::readInto(const VexoMap* enemy, EnemyModelMeta& meta) {
    zero(meta);
    if (!enemy) {
        Debug::log("Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null");
        return {};
    }
    // The log lines follow the reads step by step, so a failed read cuts them short.
    RecordFields fields(*enemy, kKeys);
    Debug::log("EnemyModelMeta");
    fields.text(PrefabName, meta.prefabName).text(Id, meta.modelMetaId);
    Debug::log("id");
    if (fields.decimal(Damage, meta.damage, 1.0).failed())
        return fields.error();
    Debug::log("damage");
    if (fields.integer(Health, meta.health, 10).decimal(Speed, meta.speed, 1.0).failed())
        return fields.error();
    logFloat(fields, Speed, meta.speed);
    if (fields.decimal(AttackTime, meta.attackTime, 5.0)
            .decimal(HitFactor, meta.hitFactor, 1.0)
            .decimal(FireRate, meta.fireRate, 2.0)
            .failed())
        return fields.error();
    logFloat(fields, FireRate, meta.fireRate);
    if (fields.decimal(DelayTime, meta.delayTime, 8.0).failed())
        return fields.error();
    logFloat(fields, DelayTime, meta.delayTime);
    return {};
}

void EnemyModelMeta::CopyMeta(const EnemyModelMeta& meta) { *this = meta; }

} // namespace vexo
