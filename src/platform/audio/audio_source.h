#pragma once
// A component that plays clips through the engine's audio backend: one clip of its own
// (play/stop, looping or not) and any number of one-shots on top. Its volume applies to
// everything it is playing; disabling or destroying it stops its sounds.
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

namespace vexo {

class AudioSource : public Component {
public:
    ClipRef clip;
    bool loop = false;
    float spatialBlend = 0.0f; // 0: heard the same everywhere; 1: placed at the object
    float minDistance = 1.0f;  // within it a placed sound is at full volume
    std::string outputAudioMixerGroup;

    float volume() const { return m_volume; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void setVolume(float volume);

    // Starts `clip` from its beginning, replacing what play() started before.
    void play();
    // Stops the clip and the one-shots.
    void stop();
    // Plays `oneShot` once at volume() × `volumeScale`, beside whatever plays already.
    void playOneShot(const ClipRef& oneShot, float volumeScale = 1.0f);
    // Whether the clip started by play() is still sounding (one-shots do not count).
    bool isPlaying() const;

    void onDisable() override;

private:
    struct Voice {
        VoiceId id = 0;
        float scale = 1.0f;
        double endsAt = 0.0; // unscaled time
    };
    bool canPlay(const char* what) const;
    AudioPlay describe(const AudioClip& clip, float volume, bool oneShot) const;
    void forgetEnded();

    float m_volume = 1.0f;
    Voice m_main;
    bool m_mainLoops = false;
    std::vector<Voice> m_oneShots;
};

} // namespace vexo
