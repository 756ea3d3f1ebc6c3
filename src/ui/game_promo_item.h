#pragma once
// One promotion button: shows a game's icon (and name, when the button has a label) and
// opens its link when pressed.
#include <optional>

#include "platform/engine/engine.h"
#include "ui/promotional_splash_screen_controller.h"

namespace vexo {

class Image;
class Text;

class GamePromoItem : public Component {
public:
    std::optional<GameIcons> gameIconRef;
    Ref<Image> iconImage;
    Ref<Text> nameText;

    GamePromoItem();
    void SetInitials(const GameIcons& iconRef);
    // Bound to the button: opens the shown game's link; nothing without a game.
    void Clicked();
};

} // namespace vexo
