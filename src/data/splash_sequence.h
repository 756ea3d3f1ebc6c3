#pragma once
// The splash scene's own steps, run when it starts: make sure the language preference
// exists, then fetch the missions file from the "GameMeta" address.
#include "data/splash_loading_manager.h"

namespace vexo {

class SplashSequence : public Component {
public:
    SplashSequence();
    Ref<SplashLoadingManager> manager;

    void start() override;
};

} // namespace vexo
