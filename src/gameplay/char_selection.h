#pragma once
// A portrait screen for choosing the character: left and right step one portrait per
// press (no wrap), any combat action, Return or the continue button confirm.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/base/signal.h"
#include "platform/base/math.h"

namespace vexo {

class PortraitButton;
enum class INPUTACTION;

class CharSelection : public Component {
public:
    Ref<GameObject> ContinueButton;
    std::string ContinueButtonSFXOnClick;
    std::string loadLevelOnExit = "Game";
    bool rightButtonDown = false;
    bool leftButtonDown = false;
    std::vector<Ref<PortraitButton>> portraits;

    CharSelection();
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    void SelectPlayer(const std::string& playerPrefab);
    void OnContinueButtonClick();
    void OnDirection(Vec2 direction);
    void OnCombatAction(INPUTACTION action);

private:
    void loadLevel();
    int selectedIndex(bool needSuccessor) const;
    void clickPortrait(int index);

    ScopedConnection m_directionListener; // while enabled
    ScopedConnection m_actionListener;
};

} // namespace vexo
