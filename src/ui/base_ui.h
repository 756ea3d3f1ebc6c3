#pragma once
// The buttons shared by the panels of the stage scene: Replay, Menu, Resume, Next, Store.
// Screen controllers of that scene (level complete, pause) derive from it.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class BaseUI : public Component {
public:
    static constexpr const char* kGameScene = "Game";
    static constexpr const char* kMenuScene = "MainMenuNew";

    // Exact, case-sensitive action names; anything else only plays the click.
    void UIClicks(const std::string& action);
};

} // namespace vexo
