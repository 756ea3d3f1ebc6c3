#pragma once
// Lets the gameplay scene fight on its own when it has no stage controller (a scene
// loaded straight from the command line): it loads the stage's environment, shows the
// loading menu for a second, then switches the waves on and places the player.
#include <string>

#include "platform/engine/component.h"

namespace vexo {

class StageFallback : public Component {
public:
    float setupDelay = 1.0f;

    StageFallback();
    void start() override;
    void setPlayer();

    // The environment of a stage: "Stage_Swamp" for stages 1-3, "Stage_Ninja" for 4 and 5,
    // then alternating.
    static std::string environmentOf(int stage);
};

} // namespace vexo
