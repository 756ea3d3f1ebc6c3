#pragma once
// The daily login spin screen: the free spin, stored spins (used before the free one) and
// spins bought for 3 coins turn the prize wheel. A spin is spent and its prize paid in the
// frame the wheel starts, since the prize is drawn then: leaving the screen or ending the run
// mid-turn can neither keep the spin nor skip the prize. The wheel only shows the outcome,
// on the prize panel when it stops, or when the screen shows again after being left mid-turn.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "retention/wheel_prize.h"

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
    // What each segment's ID pays and says; the screen's builder gives the wheel's own.
    std::vector<WheelPrize> prizes = builtInWheelPrizes();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void ButtonPressed(std::string_view action);
    void checkAndSpin();
    void spinComplete(int choice, bool val);
    // Pays the prize and shows it.
    void showRewardPopUp(int id);
    void rewardOK();

private:
    bool freeSpinAvailable() const;
    bool startSpin(bool regular);
    void spendSpin(bool regular);
    void payPrize(int id);
    void showPrize(int id);
    void refreshButtons();
    void refreshCounter();
    void setButtons(bool interactable);
    void raiseStoreUpdate();

    bool m_loggedScreen = false;
    int m_prizeToShow = 0; // paid, not yet shown: the wheel is turning or was left mid-turn
};

} // namespace vexo
