#pragma once
// The music and sound switches kept in the stored preferences ("music", "sound": 0 on,
// 1 off), as the settings screen and the pause screen offer them.
#include "platform/engine/engine.h"

namespace vexo {

class OnOffSwitch;
class SoundController;

// The music that a switch turned on starts: the menus' or the fight's.
using MusicStart = void (SoundController::*)();

// Flip the stored switch; music turned off stops at once and turned on starts `start`.
// Each returns the new state (true for on).
bool flipMusic(Engine& engine, MusicStart start);
bool flipSound(Engine& engine);

// A screen's pair of switches: shown as stored each time the screen shows, flipped by a tap.
class AudioSwitchesUI : public Component {
public:
    Ref<OnOffSwitch> music;
    Ref<OnOffSwitch> sound;
    MusicStart startMusic = nullptr;

    void onEnable() override;
    void MusicClicked();
    void SoundClicked();
};

} // namespace vexo
