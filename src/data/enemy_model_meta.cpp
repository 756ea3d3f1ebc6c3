#include "data/enemy_model_meta.h"

#include "data/record_fields.h"
#include "platform/engine/log.h"

namespace vexo {

namespace {
EnemyModelMeta zeroed() {
    EnemyModelMeta meta;
    meta.modelMetaId.clear();
    meta.prefabName.clear();
    meta.health = 0;
    meta.damage = meta.speed = meta.attackTime = meta.hitFactor = meta.fireRate = meta.delayTime = 0.0f;
    return meta;
}
} // namespace

Converted<EnemyModelMeta> EnemyModelMeta::fromMap(const VexoMap* enemy) {
    EnemyModelMeta meta = zeroed();
    if (!enemy) {
        Debug::log("Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null");
        return meta;
    }
    // The log lines follow the reads step by step, so a failed read cuts them short.
    RecordFields fields(*enemy);
    auto logFloat = [&](std::string_view key, float value) {
        if (!enemy->ContainsProperty(key))
            return;
        std::string line;
        line.reserve(48);
        line.append(":: Float value ").append(key).append(" ").append(floatText(value));
        Debug::log(line);
    };
    Debug::log("EnemyModelMeta");
    fields.text("prefabName", meta.prefabName).text("id", meta.modelMetaId);
    Debug::log("id");
    if (fields.decimal("damage", meta.damage, 1.0).failed())
        return fields.error();
    Debug::log("damage");
    if (fields.integer("health", meta.health, 10).decimal("speed", meta.speed, 1.0).failed())
        return fields.error();
    logFloat("speed", meta.speed);
    if (fields.decimal("attackTime", meta.attackTime, 5.0)
            .decimal("hitFactor", meta.hitFactor, 1.0)
            .decimal("fireRate", meta.fireRate, 2.0)
            .failed())
        return fields.error();
    logFloat("fireRate", meta.fireRate);
    if (fields.decimal("delayTime", meta.delayTime, 8.0).failed())
        return fields.error();
    logFloat("delayTime", meta.delayTime);
    return meta;
}

void EnemyModelMeta::CopyMeta(const EnemyModelMeta& meta) { *this = meta; }

} // namespace vexo
