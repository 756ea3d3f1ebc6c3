/*
 * Holds a pool of points that soaks up damage before health does.
 */
#include "platform/combat/player_shield.h"

#include <algorithm>

namespace vexo {

PlayerShield::PlayerShield() {
    field("shield", shield);
    field("maxShield", maxShield);
}

void PlayerShield::setFull(int value) {
    maxShield = std::max(0, value);
    shield = maxShield;
}

int PlayerShield::absorb(int amount) {
    // Also keeps the clamp's bounds in order. Example: shield 30 and amount 50 take 30 and return
    // 20.
    if (amount <= 0 || !enabled())
        return amount;
    const int taken = std::clamp(shield, 0, amount);
    shield -= taken;
    return amount - taken;
}

float PlayerShield::fraction() const {
    return maxShield > 0 ? static_cast<float>(std::clamp(shield, 0, maxShield)) / static_cast<float>(maxShield) : 0.0f;
}

} // namespace vexo
