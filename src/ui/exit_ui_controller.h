#pragma once
// Screen 4, the exit dialog: asks "Are you sure, you want to quit !!", slides its panels
// in one after another each time it shows, links to the rate-us page and three other
// games, and quits on Yes.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class RectTransform;
class Text;

class ExitUIController : public Component {
public:
    static constexpr const char* kQuestion = "Are you sure, you want to quit !!";

    Ref<RectTransform> bottomBtns;
    Ref<RectTransform> topBar;
    Ref<RectTransform> hotGames;
    Ref<RectTransform> description;
    Vec2 bottomDefaultPos;
    Vec2 TopBarDefaultPos;
    Vec2 hotGamesDefaultPos;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void ExitClicked(const std::string& action);
    void YesPressed();
    void NoPressed();
};

} // namespace vexo
