/*
 * Plays the audio service's clips on SDL_mixer channels. open tries the real device and then the
 * dummy driver; if both fail, m_open stays false and the playing calls do nothing. Clips are
 * loaded once per file, and each play gets a voice number recorded against its channel, through
 * which stop and setVolume find it again.
 */
#include "platform/sdl/mixer_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/sdl/alsa_quiet.h"

namespace vexo::sdl {

namespace {
// A volume that is not a finite number becomes silence. Others are clamped and scaled to
// SDL_mixer's range, so 0.5 gives 64 of 128.
int mixVolume(float volume) {
    const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<MixerBackend> MixerBackend::open() {
    std::unique_ptr<MixerBackend> backend(new MixerBackend());
    silenceAlsaMessages();
    if (backend->openDevice())
        return backend;
    // Copied now, because the second attempt may replace SDL's error text.
    const std::string why = SDL_GetError();
    // No sound card (or no sound server): the dummy driver takes the mixer's output and
    // drops it, and everything else about sound keeps working.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (backend->openDevice())
        Debug::log("vexo :: no sound device (" + why + "); the game runs silently");
    else
        Debug::logError(std::string("vexo :: sound is off: the mixer cannot open even SDL's dummy driver: ") +
                        SDL_GetError());
    return backend;
}

bool MixerBackend::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Undoes the successful init above, so the next attempt starts the audio subsystem afresh
        // and can pick another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_subsystem = true;
    m_open = true;
    Mix_AllocateChannels(kChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    m_driver = driver ? driver : "";
    return true;
}

MixerBackend::~MixerBackend() {
    if (m_open) {
        Mix_HaltChannel(-1);
        m_chunks.clear(); // chunks go while the mixer that plays them is still open
        Mix_CloseAudio();
    }
    if (m_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::prepare(const AudioClip& clip) {
    if (!m_open)
        return false;
    const std::string file = clip.file.string();
    // A file that failed before answers false here, without being read or logged again.
    if (auto it = m_chunks.find(file); it != m_chunks.end())
        return it->second != nullptr;
    ChunkPtr chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk)
        Debug::logWarning("vexo :: the mixer cannot read " + file + ": " + Mix_GetError());
    const bool ok = chunk != nullptr;
    m_chunks.emplace(file, std::move(chunk));
    return ok;
}

VoiceId MixerBackend::play(const AudioPlay& play) {
    if (!m_open || !play.clip || !prepare(*play.clip))
        return 0;
    // The entry exists and is not null, since prepare has just returned true for this file.
    Mix_Chunk* chunk = m_chunks.at(play.clip->file.string()).get();
    const int channel = Mix_PlayChannel(-1, chunk, play.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels)
        return 0;
    // A channel keeps the volume of its previous sound, so it is set for every play.
    Mix_Volume(channel, mixVolume(play.volume));
    // Numbers are not reused when a channel is. If voice 5 ends and voice 9 takes its channel,
    // stop(5) finds no match and leaves voice 9 playing.
    const VoiceId voice = m_nextVoice++;
    m_channelVoices[static_cast<size_t>(channel)] = voice;
    return voice;
}

int MixerBackend::channelOf(VoiceId voice) const {
    if (!m_open || voice == 0)
        return -1;
    for (int channel = 0; channel < kChannels; ++channel)
        if (m_channelVoices[static_cast<size_t>(channel)] == voice)
            return Mix_Playing(channel) ? channel : -1;
    return -1;
}

void MixerBackend::stop(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
}

void MixerBackend::setVolume(VoiceId voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, mixVolume(volume));
}

} // namespace vexo::sdl
