#pragma once
// Textures of the PNG sprites, loaded on first use and kept for the renderer's life.
#include <filesystem>
#include <map>

#include "platform/sdl/picture.h"

namespace vexo::sdl {

class PictureCache {
public:
    // Larger pictures are refused: nothing the game draws needs them, and a damaged header
    // must not make us allocate gigabytes.
    static constexpr int kMaxSide = 4096;

    explicit PictureCache(PictureFactory& factory) : m_factory(factory) {}

    // nullptr when the file cannot be read as a picture; that is logged once per file.
    const Picture* get(const std::filesystem::path& file);

private:
    PictureFactory& m_factory;
    std::map<std::filesystem::path, Picture> m_pictures; // a failed file keeps an empty entry
};

} // namespace vexo::sdl
