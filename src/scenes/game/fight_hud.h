#pragma once
// The fight's interface on the stage canvas: the kit's menus by name (the stage flow fills
// the ones it owns), the loading bar, the two health bars, the touch controls and the fader.
#include <string>

namespace vexo {

enum class INPUTACTION;
class Engine;
class GameObject;
class MenuManager;
struct RectPlacement;

MenuManager& buildFightHud(Engine& e, GameObject& canvas);
// Puts the fader over everything built after the HUD.
void raiseFader(MenuManager& menus);
// An action button of "TouchScreenControls": pressed while a finger is on it. It shows
// `label`, or its name when `label` is empty.
GameObject& touchAction(Engine& e, GameObject& parent, const std::string& name, const RectPlacement& place,
                        INPUTACTION action, const std::string& label = {});

} // namespace vexo
