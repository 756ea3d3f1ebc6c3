#pragma once
// The HUD's count of the player's blows landed in a row ("4 HITS"), shown from the second
// blow on and cleared when the chain breaks.
#include "platform/engine/component.h"

namespace vexo {

class Text;

class ComboCounter : public Component {
public:
    Ref<Text> combo;

    void update() override;
};

} // namespace vexo
