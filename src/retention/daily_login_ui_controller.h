#pragma once
// The daily login spin screen: the free spin, stored spins (used before the free one) and
// spins bought for 3 coins turn the prize wheel; the prize it reports is paid and shown on
// the prize panel.
#include <string>
#include <string_view>

#include "platform/engine/engine.h"

namespace vexo {

class Button;
class DailyBonusController;
class Text;

class DailyLoginUIController : public Component {
public:
    static constexpr int kSpinCoinPrice = 3;

    Ref<DailyBonusController> refBonus;
    Ref<Button> playBtn;
    Ref<Button> buyspinBtn;
    Ref<GameObject> rewardPanel;
    Ref<Text> rewardText;
    Ref<Text> spinsCountText;
    int spinsAvailable = 0;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void ButtonPressed(std::string_view action);
    void checkAndSpin();
    void spinComplete(int choice, bool val);
    void showRewardPopUp(int id);
    void rewardOK();

    // The message of a prize, or nullptr for an id that pays nothing.
    static const char* prizeMessage(int id);

private:
    bool freeSpinAvailable() const;
    void refreshButtons();
    void refreshCounter();
    void setButtons(bool interactable);
    void raiseStoreUpdate();

    bool m_loggedScreen = false;
};

} // namespace vexo
