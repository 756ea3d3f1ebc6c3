#pragma once
// A sound controller that records what it plays, for tests of screens that click.
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/recorder_backend.h"
#include "platform/engine/engine.h"
#include "ui/sound_controller.h"

namespace vexo::test {

class HeardSounds {
public:
    explicit HeardSounds(Engine& engine) {
        GameObject& object = engine.createObject("SoundController");
        object.addComponent<AudioSource>();
        Audio& audio = engine.service<Audio>();
        SoundController& sc = object.addComponent<SoundController>();
        sc.buttonClickClip = audio.clip("click");
        sc.giftPopUp = audio.clip("gift");
        sc.mainMenuBg = audio.clip("menu_music");
        sc.typeWriterTick = audio.clip("type_tick");
        m_recorder = audio.recorder();
    }
    // What played since the last call, as the recorder describes it ("sound: click 1.00").
    std::vector<std::string> take() {
        std::vector<std::string> out;
        for (const PlayRecord& p : m_recorder->takeNewPlays())
            out.push_back(RecorderBackend::describe(p));
        return out;
    }

private:
    RecorderBackend* m_recorder = nullptr;
};

} // namespace vexo::test
