#pragma once
// The game's enemy: the kit's controller with the game's decision step, which holds the
// enemy idle until the stage has started and then keeps the distance of its tactic.
#include "platform/combat/enemy_ai.h"

namespace vexo {

class VexoEnemyAI : public EnemyAI {
public:
    void decide() override;
};

} // namespace vexo
