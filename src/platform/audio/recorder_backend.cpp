/*
 * Appends a record for each play that has a clip, while m_taken marks how many records
 * takeNewPlays has already handed out.
 */
#include "platform/audio/recorder_backend.h"

#include <algorithm>
#include <cstdio>

namespace vexo {

VoiceId RecorderBackend::play(const AudioPlay& play) {
    if (!play.clip)
        return 0;
    m_plays.push_back({play.clip->name, play.source, play.volume, play.loop, play.oneShot, play.spatialBlend,
                       play.position, play.time});
    return m_nextVoice++;
}

std::vector<PlayRecord> RecorderBackend::takeNewPlays() {
    // With five records and m_taken at 3, this copies the last two; the full history stays in
    // m_plays.
    std::vector<PlayRecord> out(m_plays.begin() + static_cast<std::ptrdiff_t>(m_taken), m_plays.end());
    m_taken = m_plays.size();
    return out;
}

int RecorderBackend::countOf(std::string_view clip) const {
    return static_cast<int>(std::count_if(m_plays.begin(), m_plays.end(), [clip](const PlayRecord& p) { return p.clip == clip; }));
}

void RecorderBackend::clear() {
    m_plays.clear();
    // The mark must fall with the list, or the next takeNewPlays would start past its end. Voice
    // ids keep counting, so none is reused.
    m_taken = 0;
}

std::string RecorderBackend::describe(const PlayRecord& play) {
    char volume[32];
    std::snprintf(volume, sizeof volume, "%.2f", play.volume);
    return "sound: " + play.clip + " " + volume;
}

} // namespace vexo
