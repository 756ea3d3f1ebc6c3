#pragma once
// Leaves the menus for a stage: the loading screen, the "Game" scene, and the interstitial
// placed for this moment.
#include "platform/engine/component.h"

namespace vexo {

class LoadingGamePlay : public Component {
public:
    static constexpr const char* kStageScene = "Game";

    void LoadScene();
    void LoadNextScene();
};

} // namespace vexo
