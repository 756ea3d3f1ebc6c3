#pragma once
// The fight's interface on the stage canvas: the kit's menus by name (the stage flow fills
// the ones it owns), the loading bar, the two health bars, the touch controls and the fader.
namespace vexo {

class Engine;
class GameObject;
class MenuManager;

MenuManager& buildFightHud(Engine& e, GameObject& canvas);
// Puts the fader over everything built after the HUD.
void raiseFader(MenuManager& menus);

} // namespace vexo
