#pragma once
// A pickup that gives health to the first player who comes within `pickUpRange`, pays
// collectable points into the stage and disappears.
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace vexo {

class HealthPickup : public Component {
public:
    int RestoreHP = 1;
    std::string pickupSFX;
    std::string pickupEffect; // template; "" for none
    float pickUpRange = 1.0f;
    std::vector<Ref<GameObject>> Players;

    HealthPickup();
    void start() override;
    void lateUpdate() override;
    void AddHealthToPlayer(GameObject& player);
};

} // namespace vexo
