#pragma once
// The stats of one enemy of a stage's wave description.
#include <cstdint>
#include <string>

#include "data/conversion.h"

namespace vexo {

class VexoMap;

struct EnemyModelMeta {
    std::string modelMetaId = "1_2_1";
    // The enemy's object template.
    std::string prefabName = "Dummy";
    int32_t health = 100;
    float damage = 1.0f;
    float speed = 1.0f;
    float attackTime = 10.0f;
    float hitFactor = 1.0f;
    float fireRate = 2.0f;
    float delayTime = 4.0f;

    // A record made without a description holds the values above. Written out rather than
    // defaulted, so a record made in place is not first zeroed whole.
    EnemyModelMeta() {}
    // Built from an enemy object, the record starts from zero and no text instead, so an
    // absent key leaves 0. A missing map logs and gives that zeroed record.
    static Converted<EnemyModelMeta> fromMap(const VexoMap* enemy);
    // The same into a record the caller holds, so a list of enemies is filled where its
    // entries lie. Every field is zeroed first.
    static ReadStatus readInto(const VexoMap* enemy, EnemyModelMeta& meta);

    void CopyMeta(const EnemyModelMeta& meta);
};

} // namespace vexo
