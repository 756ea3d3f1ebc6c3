#pragma once
// Buttons that move between the store, weapon and character screens of a menu, so the
// way to a stage passes through all three.
#include "platform/engine/engine.h"

namespace vexo {

class LoadoutLinks : public Component {
public:
    void OpenWeapons();
    void OpenCharacters();
};

} // namespace vexo
