#pragma once
// The interface font, DejaVu Sans, opened at each pixel size on first use. Without the
// font the game still runs: texts are not drawn, and one log line says why.
#include <filesystem>
#include <map>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_runtime.h"

namespace vexo {
class Resources;
}

namespace vexo::sdl {

class FontLibrary {
public:
    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kResourceFont = "fonts/DejaVuSans.ttf";
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 256;

    // The system's DejaVu Sans, else fonts/DejaVuSans.ttf of the resources; empty (with a
    // log line) when neither exists.
    static std::filesystem::path find(const Resources& resources);

    explicit FontLibrary(std::filesystem::path file);

    // Sizes are clamped to kMinSize..kMaxSize. nullptr when there is no usable font.
    TTF_Font* font(int pixelSize);
    bool available() const { return m_usable; }

private:
    TtfLibrary m_ttf; // first: the fonts below close before SDL_ttf stops
    std::filesystem::path m_file;
    std::map<int, FontPtr> m_fonts;
    bool m_usable;
};

} // namespace vexo::sdl
