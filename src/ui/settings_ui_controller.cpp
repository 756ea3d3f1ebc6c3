/*
 * Ties the settings widgets to the stored preferences. start fills in missing switches and places
 * the slider, onEnable rereads switches and dropdown at every showing, and the click handlers flip
 * a stored switch and draw the state that the flip returns. The preferences hold the truth; the
 * widgets only mirror them.
 */
#include "ui/settings_ui_controller.h"

#include "core/constants.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/on_off_switch.h"
#include "platform/ui/slider.h"
#include "ui/audio_switches.h"
#include "ui/hub_shortcuts.h"
#include "ui/menu_links.h"
#include "ui/sound_controller.h"

namespace vexo {

namespace {
// 0 is on, as the stored switches have it.
constexpr int32_t kOn = 0;
} // namespace

SettingsUIController::SettingsUIController() {
    field("change", change, Access::ReadOnly);
    // Registered as functions, so a read asks the preferences at that moment and no copy here can
    // go stale.
    field("musicOn", [this] { return Constants::isMusicOn(engine()); });
    field("soundOn", [this] { return Constants::isSoundOn(engine()); });
}

void SettingsUIController::start() {
    Prefs& prefs = engine().prefs();
    // A switch never stored is stored as on.
    for (const char* key : {"music", "sound"})
        if (!prefs.hasKey(key))
            prefs.setInt(key, kOn);
    showSwitches();
    // Set without notifying, so that placing the slider does not count as a change by the player.
    // A stored sensitivity of 1.2 shows as 0.7.
    if (sensitivitySlider)
        sensitivitySlider->setValue(Constants::getSensitivity(engine()) - kSliderOffset, Notify::No);
}

void SettingsUIController::showSwitches() {
    showSwitch(Music.get(), Constants::isMusicOn(engine()));
    showSwitch(Sound.get(), Constants::isSoundOn(engine()));
}

void SettingsUIController::onEnable() {
    // What is stored may have changed while the screen was hidden.
    showSwitches();
    // 0 stands in when no choice was ever stored.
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

void SettingsUIController::MusicClicked() { showSwitch(Music.get(), flipMusic(engine(), &SoundController::PlayMainMenuMusic)); }

void SettingsUIController::SoundClicked() { showSwitch(Sound.get(), flipSound(engine())); }

// The inverse of the placing in start: a slider at 0.7 stores 0.7 + 0.5 = 1.2. Both must use the
// same offset, or the value would drift between showings.
void SettingsUIController::sensitivityChanged() {
    if (sensitivitySlider)
        Constants::setSensitivity(engine(), sensitivitySlider->value() + kSliderOffset);
}

void SettingsUIController::showSwitch(Image* image, bool on) const {
    if (!image)
        return;
    // The index runs against the bool: on is 0 and off is 1, in the order of `onOffSprite`. An
    // OnOffSwitch on the same object is optional and is told the state as well.
    image->sprite = onOffSprite[on ? 0 : 1];
    if (auto* view = image->gameObject().getComponent<OnOffSwitch>())
        view->show(on);
}

} // namespace vexo
