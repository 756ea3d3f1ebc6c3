#pragma once
// The window's sound: the audio service's plays mixed by SDL_mixer. Without a sound device
// the mixer is opened on SDL's "dummy" driver instead, so the game runs on in silence.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/sdl/sdl_handles.h"

namespace vexo::sdl {

class MixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Never null: when even the dummy driver fails, the backend plays nothing (logged).
    static std::unique_ptr<MixerBackend> open();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool prepare(const AudioClip& clip) override;
    // 0 when the clip cannot be played or every channel is busy.
    VoiceId play(const AudioPlay& play) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;

    bool isOpen() const { return m_open; }
    // The SDL audio driver in use ("dummy" after the fall-back).
    const std::string& driver() const { return m_driver; }
    bool isPlaying(VoiceId voice) const { return channelOf(voice) >= 0; }

private:
    MixerBackend() = default;
    bool openDevice();
    int channelOf(VoiceId voice) const;

    bool m_subsystem = false;
    bool m_open = false;
    std::string m_driver;
    std::map<std::string, ChunkPtr> m_chunks; // by file; a file that failed keeps a null entry
    std::vector<VoiceId> m_channelVoices = std::vector<VoiceId>(kChannels, 0);
    VoiceId m_nextVoice = 1;
};

} // namespace vexo::sdl
