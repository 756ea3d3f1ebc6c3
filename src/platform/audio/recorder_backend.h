#pragma once
// The backend without a window: plays nothing and keeps every play, so tests and the
// headless driver can say which sounds played.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace vexo {

struct PlayRecord {
    std::string clip;
    std::string source;
    float volume = 1.0f;
    bool loop = false;
    bool oneShot = false;
    float spatialBlend = 0.0f;
    Vec3 position;
    double time = 0.0;
};

class RecorderBackend : public AudioBackend {
public:
    // Room for the plays of a long fight, so that recording them allocates nothing.
    RecorderBackend() { m_plays.reserve(kPlaysKept); }
    static constexpr size_t kPlaysKept = 1024;
    VoiceId play(const AudioPlay& play) override;
    void stop(VoiceId voice) override {}
    void setVolume(VoiceId voice, float volume) override {}

    // Every play since the start.
    const std::vector<PlayRecord>& plays() const { return m_plays; }
    // The plays since the previous call.
    std::vector<PlayRecord> takeNewPlays();
    int countOf(std::string_view clip) const;
    void clear();

    // "sound: CLIP VOLUME", the volume with two decimals.
    static std::string describe(const PlayRecord& play);

private:
    std::vector<PlayRecord> m_plays;
    size_t m_taken = 0;
    VoiceId m_nextVoice = 1;
};

} // namespace vexo
