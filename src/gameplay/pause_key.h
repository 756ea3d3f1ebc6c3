#pragma once
// The back key (Escape) over a stage: it pauses a fight under way and resumes a paused one,
// as the pause button and the pause screen's Resume do. Over the end screens it does
// nothing; they offer their own buttons. Over the in-stage store the press is the store's.
#include "platform/engine/engine.h"

namespace vexo {

class PauseUI;

class PauseKey : public Component {
public:
    Ref<PauseUI> pause;

    void update() override;
};

} // namespace vexo
