#pragma once
// Health of a unit. Every change raises one event for all units, heard by every listener
// (health bars filter by tag): the fraction CurrentHp / MaxHp and the unit's object.
#include "platform/engine/component.h"
#include "platform/base/signal.h"

namespace vexo {

class Engine;

class HealthSystem : public Component {
public:
    using ChangeEvent = Signal<float, GameObject&>;

    int MaxHp = 100;
    int CurrentHp = 100;

    HealthSystem();
    // Starts full.
    void awake() override;

    // Adds `amount` (negative takes health), held within 0..MaxHp; raises the event even
    // when the value stays, so a bar shows the unit that was touched.
    void AddHealth(int amount);
    // Takes `amount`, the unit's shield (PlayerShield) first when it has one.
    void SubstractHealth(int amount);
    float fraction() const { return MaxHp > 0 ? static_cast<float>(CurrentHp) / static_cast<float>(MaxHp) : 0.0f; }
    bool isDead() const { return CurrentHp <= 0; }

    static ChangeEvent& onHealthChange(Engine& engine);

private:
    struct Statics {
        ChangeEvent onHealthChange;
    };
};

} // namespace vexo
