/*
 * Loads sound clips by name, keeps them for reuse and has the current backend prepare them. The
 * constructor installs a recorder backend and setBackend ignores null, so clip can use the backend
 * without a check.
 */
#include "platform/audio/audio.h"

#include "platform/audio/recorder_backend.h"
#include "platform/audio/wav_header.h"
#include "platform/engine/engine.h"

namespace vexo {

Audio::Audio(Engine& engine) : m_engine(engine) { setBackend(std::make_unique<RecorderBackend>()); }

Audio::~Audio() = default;

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend)
        return;
    // Taken before the move empties the pointer. It is null when the new backend is not a
    // recorder.
    m_recorder = dynamic_cast<RecorderBackend*>(backend.get());
    m_backend = std::move(backend);
    // Clips loaded earlier were prepared by the old backend, so the new one has to prepare them
    // again.
    for (const auto& [name, clip] : m_clips)
        if (clip && !m_backend->prepare(*clip))
            Debug::logWarning("Audio clip \"" + name + "\" cannot be played by this audio backend");
}

ClipRef Audio::clip(std::string_view name) {
    if (auto it = m_clips.find(std::string(name)); it != m_clips.end())
        return it->second;
    // The empty slot is stored first, so a name that fails is remembered: later calls return null
    // without searching or warning again.
    ClipRef& slot = m_clips[std::string(name)];
    if (name.empty()) {
        Debug::logWarning("Audio clip without a name");
        return nullptr;
    }
    const std::string asset = "sounds/" + std::string(name) + ".wav";
    const std::filesystem::path file = m_engine.resources().locate(asset);
    if (file.empty()) {
        Debug::logWarning("Audio clip \"" + std::string(name) + "\" not found: no resource " + asset);
        return nullptr;
    }
    const WavHeaderResult header = readWavHeader(file);
    if (!header) {
        Debug::logWarning("Audio clip \"" + std::string(name) + "\" refused: " + file.string() + ": " + header.error());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->length = header->seconds();
    clip->frequency = header->sampleRate;
    clip->channels = header->channels;
    clip->file = file;
    if (!m_backend->prepare(*clip))
        Debug::logWarning("Audio clip \"" + clip->name + "\" cannot be played by this audio backend");
    slot = std::move(clip);
    return slot;
}

} // namespace vexo
