#pragma once
// The pause screen (the kit's "Pause Screen" menu): an interstitial each time it opens,
// the control sensitivity slider, and Resume.
#include "ui/base_ui.h"

namespace vexo {

class MenuManager;
class Slider;

class PauseUI : public BaseUI {
public:
    // The slider shows the stored sensitivity less this.
    static constexpr float kSliderOffset = 0.5f;

    Ref<Slider> sensitivity;

    PauseUI();
    void onEnable() override;
    void start() override;

    void sensitivityChanged();
    void Resume();
    // The pause button over the fight: opens this screen over the stage, unless an end
    // screen (game over, level complete) is up.
    void Pause();
    static bool overEndScreen(const MenuManager& menus);
};

} // namespace vexo
