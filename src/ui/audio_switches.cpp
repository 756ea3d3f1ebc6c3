/*
 * Flips and shows the stored music and sound preferences. A tap runs a flip function, which writes
 * the opposite of the stored state and returns it, and the tap handler shows that result on its
 * switch.
 */
#include "ui/audio_switches.h"

#include "core/constants.h"
#include "core/game_controller.h"
#include "platform/ui/on_off_switch.h"
#include "ui/sound_controller.h"

namespace vexo {

namespace {
constexpr int32_t kOn = 0;
constexpr int32_t kOff = 1;
} // namespace

bool flipMusic(Engine& engine, MusicStart start) {
    const bool on = !Constants::isMusicOn(engine);
    Constants::setMusic(engine, on ? kOn : kOff);
    // The preference is already written at this point, so without a sound controller only the
    // immediate stop or start is lost.
    if (SoundController* sound = GameController::Instance(engine).soundController.get()) {
        if (!on)
            sound->StopMusic();
        else if (start)
            (sound->*start)();
    }
    return on;
}

bool flipSound(Engine& engine) {
    const bool on = !Constants::isSoundOn(engine);
    Constants::setSound(engine, on ? kOn : kOff);
    return on;
}

void AudioSwitchesUI::onEnable() {
    if (music)
        music->show(Constants::isMusicOn(engine()));
    if (sound)
        sound->show(Constants::isSoundOn(engine()));
}

void AudioSwitchesUI::MusicClicked() {
    const bool on = flipMusic(engine(), startMusic);
    if (music)
        music->show(on);
}

void AudioSwitchesUI::SoundClicked() {
    const bool on = flipSound(engine());
    if (sound)
        sound->show(on);
}

} // namespace vexo
