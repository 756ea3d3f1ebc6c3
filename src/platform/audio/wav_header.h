#pragma once
// Reads and checks the header of a WAV file (RIFF, PCM or float samples), enough to know
// how long it plays. Nothing is trusted: sizes are checked against the bytes really there.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace vexo {

struct WavFormat {
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
    uint32_t dataBytes = 0; // whole frames only

    uint32_t frames() const { return dataBytes / (channels * (bitsPerSample / 8u)); }
    float seconds() const { return static_cast<float>(static_cast<double>(frames()) / sampleRate); }
};

// The format, or why the file was refused.
using WavHeaderResult = Result<WavFormat>;

// `bytes` holds the file, or at least its beginning up to the data chunk; `fileSize` is the
// file's real size.
WavHeaderResult parseWavHeader(std::string_view bytes, uint64_t fileSize);
WavHeaderResult readWavHeader(const std::filesystem::path& file);

} // namespace vexo
