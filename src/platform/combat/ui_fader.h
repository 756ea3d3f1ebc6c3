#pragma once
// A full-screen black image faded over the fight, on game time.
#include "platform/engine/component.h"

namespace vexo {

class Image;

class UIFader : public Component {
public:
    enum class FadeDir { In, Out }; // In: from black to clear; Out: to black

    UIFader();
    void Fade(FadeDir direction, float duration);
    float alpha() const;

private:
    Routine run(FadeDir direction, float duration);
};

} // namespace vexo
