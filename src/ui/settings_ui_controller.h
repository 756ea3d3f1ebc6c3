#pragma once
// Screen 3: music and sound switches kept in the stored preferences, the control
// sensitivity slider (shown 0.5 below the stored value) and the language dropdown.
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class Dropdown;
class Image;
class Slider;

class SettingsUIController : public Component {
public:
    // The slider shows the stored sensitivity less this.
    static constexpr float kSliderOffset = 0.5f;

    std::array<std::string, 2> onOffSprite{"menu/switch-on", "menu/switch-off"}; // 0 on, 1 off
    Ref<Image> Sound;
    Ref<Image> Music;
    Ref<Slider> sensitivitySlider;
    Ref<Dropdown> dropdown;
    int32_t change = 0;

    SettingsUIController();
    void start() override;
    void onEnable() override;

    void SettingBtnsClicked(const std::string& action);
    void MusicClicked();
    void SoundClicked();
    void sensitivityChanged();
    void FuctionDropdown(int) {}

private:
    void showSwitches();
    void showSwitch(Image* image, bool on) const;
};

} // namespace vexo
