#pragma once
// A prop that an attack breaks (crates, barrels): it may leave debris and an item, and
// pays collectable points into the stage.
#include <string>

#include "platform/combat/damageable.h"
#include "platform/engine/component.h"

namespace vexo {

class BreakableObject : public Component, public IDamagable {
public:
    std::string destroyedGO; // template of the debris; "" for none
    bool orientToImpactDir = false;
    std::string spawnItem;   // template; "" for none
    int spawnChance = 0;     // percent
    bool destroyOnHit = true;

    BreakableObject();
    void awake() override;
    void Hit(const DamageObject& damage) override;
};

} // namespace vexo
