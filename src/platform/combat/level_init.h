#pragma once
// Puts the fighting scene's settings in place when it loads: time scale and frame rate
// (the scene gives it the values of the settings asset).
#include "platform/engine/component.h"

namespace vexo {

class LevelInit : public Component {
public:
    float timeScale = 1.0f;
    int framerate = 60;

    LevelInit();
    void awake() override;
};

} // namespace vexo
