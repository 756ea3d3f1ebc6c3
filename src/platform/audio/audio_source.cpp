/*
 * Drives two kinds of voice on the engine's backend: one main voice that play() replaces, and a
 * list of one-shots layered over it. A start passes the canPlay gate, is packed into an AudioPlay
 * by describe, and leaves a voice id here for later volume changes and stops. Nothing reports back
 * when a sound ends, so its end is predicted from the clip length on the unscaled clock.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {
// A NaN fails the comparison and so becomes 0, where std::clamp would pass it through; 1.5 becomes
// 1.
float unitVolume(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }
} // namespace

void AudioSource::setVolume(float volume) {
    m_volume = unitVolume(volume);
    Audio* audio = engine().findService<Audio>();
    if (!audio)
        return;
    if (m_main.id)
        audio->backend().setVolume(m_main.id, m_volume);
    // Each one-shot keeps its own scale, so a source at 0.5 with a scale of 0.5 sounds at 0.25.
    for (const Voice& v : m_oneShots)
        audio->backend().setVolume(v.id, m_volume * v.scale);
}

bool AudioSource::canPlay(const char* what) const {
    if (isActiveAndEnabled())
        return true;
    Debug::logWarning(std::string("AudioSource on \"") + gameObject().name() + "\": cannot " + what +
                      " while it is disabled or its object inactive");
    return false;
}

AudioPlay AudioSource::describe(const AudioClip& c, float volume, bool oneShot) const {
    AudioPlay p;
    p.clip = &c;
    p.source = gameObject().name();
    p.volume = volume;
    p.loop = !oneShot && loop;
    p.oneShot = oneShot;
    p.spatialBlend = std::clamp(spatialBlend, 0.0f, 1.0f);
    p.minDistance = minDistance;
    p.position = transform().position();
    p.outputGroup = outputAudioMixerGroup;
    p.time = engine().time().time;
    return p;
}

void AudioSource::play() {
    if (!canPlay("play"))
        return;
    AudioBackend& backend = engine().service<Audio>().backend();
    if (m_main.id)
        backend.stop(m_main.id);
    // Cleared before the clip test, so playing with no clip still ends the old sound and isPlaying
    // turns false.
    m_main = {};
    if (!clip)
        return;
    m_main.id = backend.play(describe(*clip, m_volume, false));
    m_main.endsAt = engine().time().unscaledTime + clip->length;
    // Copied at the start, so changing loop later does not alter what isPlaying says of this
    // voice.
    m_mainLoops = loop;
}

void AudioSource::stop() {
    Audio* audio = engine().findService<Audio>();
    if (!audio)
        return; // nothing ever played
    if (m_main.id)
        audio->backend().stop(m_main.id);
    for (const Voice& v : m_oneShots)
        audio->backend().stop(v.id);
    m_main = {};
    m_oneShots.clear();
}

void AudioSource::playOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::logWarning("AudioSource on \"" + gameObject().name() + "\": playOneShot was called without a clip");
        return;
    }
    if (!canPlay("play a one-shot"))
        return;
    // Ended voices are dropped here, which keeps the list from growing with every shot.
    forgetEnded();
    const float scale = unitVolume(volumeScale);
    Voice v;
    v.id = engine().service<Audio>().backend().play(describe(*oneShot, m_volume * scale, true));
    v.scale = scale;
    v.endsAt = engine().time().unscaledTime + oneShot->length;
    if (v.id)
        m_oneShots.push_back(v);
}

bool AudioSource::isPlaying() const {
    if (!m_main.id)
        return false;
    return m_mainLoops || engine().time().unscaledTime + kTimeSlack < m_main.endsAt;
}

void AudioSource::forgetEnded() {
    const double now = engine().time().unscaledTime;
    std::erase_if(m_oneShots, [now](const Voice& v) { return v.endsAt <= now; });
}

void AudioSource::onDisable() { stop(); }

} // namespace vexo
