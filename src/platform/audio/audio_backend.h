#pragma once
// What plays the sound. The engine's sources hand each play to the backend of the Audio
// service: a recorder without a window, the mixer in the window.
#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/base/math.h"

namespace vexo {

// One sound started on a backend; 0 is none. A backend ignores ids it did not hand out or
// whose sound has ended.
using VoiceId = uint64_t;

struct AudioPlay {
    const AudioClip* clip = nullptr;
    std::string source; // name of the source's object
    float volume = 1.0f; // 0..1, the source's volume times any one-shot scale
    bool loop = false;
    bool oneShot = false;
    float spatialBlend = 0.0f; // 0 flat, 1 fully placed at `position`
    float minDistance = 1.0f;
    Vec3 position;
    std::string outputGroup;
    double time = 0.0; // game time of the play
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Called once per clip when it is first loaded (the clip names its file); false when
    // this backend cannot play it. The clip is still used, silently.
    virtual bool prepare(const AudioClip& clip) { return true; }
    virtual VoiceId play(const AudioPlay& play) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
};

} // namespace vexo
