#include "ui/settings_ui_controller.h"

#include "core/constants.h"
#include "core/game_controller.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "ui/hub_shortcuts.h"
#include "ui/menu_links.h"
#include "ui/sound_controller.h"

namespace vexo {

namespace {
// 0 is on, as the stored switches have it.
constexpr int32_t kOn = 0;
constexpr int32_t kOff = 1;
} // namespace

SettingsUIController::SettingsUIController() {
    field("change", change, Access::ReadOnly);
    field("musicOn", [this] { return Constants::isMusicOn(engine()); });
    field("soundOn", [this] { return Constants::isSoundOn(engine()); });
}

void SettingsUIController::start() {
    Prefs& prefs = engine().prefs();
    // A switch never stored is stored as on.
    for (auto [key, image] : {std::pair{"music", Music.get()}, std::pair{"sound", Sound.get()}}) {
        if (!prefs.hasKey(key))
            prefs.setInt(key, kOn);
        showSwitch(image, prefs.getInt(key, kOn) == kOn);
    }
    if (sensitivitySlider)
        sensitivitySlider->setValue(Constants::getSensitivity(engine()) - kSliderOffset, Notify::No);
}

void SettingsUIController::onEnable() {
    change = engine().prefs().getInt("DDValue", 0);
    if (dropdown)
        dropdown->setValue(change, Notify::No);
}

void SettingsUIController::SettingBtnsClicked(const std::string& action) {
    if (action != "Back")
        return;
    playButtonClick(engine());
    showMainMenu(engine());
}

void SettingsUIController::MusicClicked() {
    SoundController* sound = GameController::Instance(engine()).soundController.get();
    if (Constants::isMusicOn(engine())) {
        showSwitch(Music.get(), false);
        Constants::setMusic(engine(), kOff);
        if (sound)
            sound->StopMusic();
    } else {
        showSwitch(Music.get(), true);
        Constants::setMusic(engine(), kOn);
        if (sound)
            sound->PlayMainMenuMusic();
    }
}

void SettingsUIController::SoundClicked() {
    const bool on = Constants::isSoundOn(engine());
    showSwitch(Sound.get(), !on);
    Constants::setSound(engine(), on ? kOff : kOn);
}

void SettingsUIController::sensitivityChanged() {
    if (sensitivitySlider)
        Constants::setSensitivity(engine(), sensitivitySlider->value() + kSliderOffset);
}

void SettingsUIController::showSwitch(Image* image, bool on) const {
    if (image)
        image->sprite = onOffSprite[on ? 0 : 1];
}

} // namespace vexo
