#pragma once
// The audio service of an engine: the backend every source plays through, and the clips,
// loaded by name from resources/sounds/<name>.wav on first use and kept for the run.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"

namespace vexo {

class Engine;
class RecorderBackend;

class Audio {
public:
    // Starts with a RecorderBackend.
    explicit Audio(Engine& engine);
    ~Audio();

    AudioBackend& backend() { return *m_backend; }
    // Later plays go to `backend`; voices of the old one are forgotten. Clips already
    // loaded are prepared for it.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The backend when it is the recorder, else nullptr.
    RecorderBackend* recorder() { return m_recorder; }

    // nullptr, with a log line once per name, when the file is missing or not a valid WAV.
    ClipRef clip(std::string_view name);

private:
    Engine& m_engine;
    std::unique_ptr<AudioBackend> m_backend;
    RecorderBackend* m_recorder = nullptr; // the backend itself, when it is one
    std::unordered_map<std::string, ClipRef> m_clips; // misses are kept as nullptr
};

} // namespace vexo
