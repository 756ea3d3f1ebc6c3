/*
 * Picks the font file and hands out SDL_ttf fonts by pixel size, keeping opened ones in a map. The
 * first failed open turns the library off for good, so a broken file is logged once and not for
 * each text.
 */
#include "platform/sdl/font_library.h"

#include <algorithm>
#include <system_error>

#include "platform/base/log.h"
#include "platform/engine/resources.h"

namespace vexo::sdl {

namespace {
// Enough for every size an interface uses at once; more means sizes animate, and those
// are cheap to open again.
constexpr size_t kMaxOpenSizes = 32;
} // namespace

std::filesystem::path FontLibrary::find(const Resources& resources) {
    std::error_code ec;
    // With an error code passed in, a path that cannot be examined counts as absent instead of
    // throwing.
    if (std::filesystem::is_regular_file(kSystemFont, ec))
        return kSystemFont;
    if (std::filesystem::path bundled = resources.locate(kResourceFont); !bundled.empty())
        return bundled;
    Debug::logError(std::string("vexo :: no font: neither ") + kSystemFont + " (package fonts-dejavu-core) nor " +
                    kResourceFont + " in the resources exists; texts are not drawn");
    return {};
}

FontLibrary::FontLibrary(std::filesystem::path file) : m_file(std::move(file)) {
    m_usable = m_ttf.ok() && !m_file.empty();
}

TTF_Font* FontLibrary::font(int pixelSize) {
    if (!m_usable)
        return nullptr;
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end())
        return it->second.get();
    FontPtr opened(TTF_OpenFont(m_file.string().c_str(), pixelSize));
    if (!opened) {
        Debug::logError("vexo :: cannot open the font " + m_file.string() + ": " + TTF_GetError() +
                        "; texts are not drawn");
        m_usable = false;
        m_fonts.clear();
        return nullptr;
    }
    // Clearing closes the fonts handed out earlier, so callers must not keep a pointer from font()
    // across a later call. The new font is still held by opened and survives.
    if (m_fonts.size() >= kMaxOpenSizes)
        m_fonts.clear();
    return m_fonts.emplace(pixelSize, std::move(opened)).first->second.get();
}

} // namespace vexo::sdl
