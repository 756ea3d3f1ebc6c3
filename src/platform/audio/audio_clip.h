#pragma once
// A sound asset: a WAV file of the resources, known by name, with its length read from
// the file's header. Clips are shared and never change once loaded.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vexo {

struct AudioClip {
    std::string name;
    float length = 0.0f; // seconds
    uint32_t frequency = 0;
    uint16_t channels = 0;
    std::filesystem::path file;
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace vexo
