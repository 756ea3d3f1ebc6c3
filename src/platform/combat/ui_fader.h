#pragma once
// A full-screen black image faded over the fight, on game time.
#include <string>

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

// Fades the fight out, opens `menu` over it through the scene's menu manager, and fades
// back in; without a fader the menu just opens. Run it as a routine of the component
// whose event it ends (the last wave, the player's death).
Routine fadeIntoMenu(Engine& engine, std::string menu, float fade);

} // namespace vexo
