#pragma once
// Buttons that move between the store, weapon and character screens of a menu, so the
// way to a stage passes through all three.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class LoadoutLinks : public Component {
public:
    void OpenStore();
    void OpenWeapons();
    void OpenCharacters();
};

// On a screen of its own: showing it loads `sceneName` (the "Store" scene's way back to the
// menu scene).
class LoadSceneOnShow : public Component {
public:
    std::string sceneName;

    void onEnable() override;
};

} // namespace vexo
