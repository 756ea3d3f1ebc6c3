/*
 * Turns a text, pixel size, wrap width and alignment into a white picture and keeps it for the
 * next request. A lookup builds the key, renders on a miss and stamps the entry with the current
 * frame number; ending the frame advances that number and now and then drops entries with old
 * stamps. Pointers handed out point into the map, so they hold until a sweep removes their entry.
 */
#include "platform/sdl/text_cache.h"

#include <functional>

#include "platform/base/log.h"

namespace vexo::sdl {

namespace {
constexpr uint64_t kSweepEvery = 60;

int wrappedAlign(TextAlign a) {
    switch (a) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// A cut must not split a UTF-8 sequence.
std::string_view cutToLimit(std::string_view text, size_t limit) {
    if (text.size() <= limit)
        return text;
    size_t end = limit;
    // Steps back over continuation bytes. If a three-byte character fills bytes 4095 to 4097 and
    // the limit is 4096, the cut lands at 4095 and the whole character goes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(0, end);
}
} // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    for (size_t part : {static_cast<size_t>(k.pixelSize), static_cast<size_t>(k.wrapWidth), static_cast<size_t>(k.align)})
        h ^= part + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

const Picture* TextCache::get(std::string_view text, int pixelSize, int wrapWidth, TextAlign align) {
    if (text.empty() || !m_fonts.available())
        return nullptr;
    // Zero and negative widths share one entry, and a negative one never reaches the unsigned cast
    // in render, where it would become a huge width.
    Key key{std::string(cutToLimit(text, kMaxBytes)), pixelSize, std::max(wrapWidth, 0), align};
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        Picture picture = render(key);
        it = m_entries.emplace(std::move(key), Entry{std::move(picture), 0}).first;
    }
    it->second.lastUsed = m_frame;
    return it->second.picture ? &it->second.picture : nullptr;
}

Picture TextCache::render(const Key& key) {
    TTF_Font* font = m_fonts.font(key.pixelSize);
    if (!font)
        return {};
    // The alignment stays set on the font between renderings, so it is set again before each one.
    TTF_SetFontWrappedAlign(font, wrappedAlign(key.align));
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(key.wrapWidth)));
    if (!surface) {
        // Kept as an empty entry, so a text that cannot be drawn is reported once, not every frame.
        Debug::logWarning("vexo :: cannot draw the text \"" + key.text.substr(0, 40) + "\": " + TTF_GetError());
        return {};
    }
    return m_factory.make(std::move(surface));
}

void TextCache::endFrame() {
    ++m_frame;
    if (m_frame % kSweepEvery != 0)
        return;
    // An entry last used at frame 10 survives the sweep at 120 (130 is not below 120) and goes at
    // 180.
    std::erase_if(m_entries, [this](const auto& item) { return item.second.lastUsed + kKeepFrames < m_frame; });
}

} // namespace vexo::sdl
