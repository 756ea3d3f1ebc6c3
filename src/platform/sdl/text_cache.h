#pragma once
// Rendered texts, kept as white textures and tinted when drawn, so a colour or alpha
// animation reuses one texture. An entry not drawn for a while is dropped; timers and
// counters that change every frame would otherwise pile up.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/font_library.h"
#include "platform/sdl/picture.h"

namespace vexo::sdl {

enum class TextAlign { Left, Center, Right };

class TextCache {
public:
    // Frames an unused entry survives.
    static constexpr uint64_t kKeepFrames = 120;
    // Longer texts are cut: no label holds this much, and a runaway string must not build a
    // texture the size of a book.
    static constexpr size_t kMaxBytes = 4096;

    TextCache(PictureFactory& factory, FontLibrary& fonts) : m_factory(factory), m_fonts(fonts) {}

    // Lines break at "\n" and, when `wrapWidth` is positive, before words that would run
    // past it. nullptr when there is nothing to draw (empty text, no font, or text the
    // font cannot render).
    const Picture* get(std::string_view text, int pixelSize, int wrapWidth, TextAlign align);
    // Call once per drawn frame.
    void endFrame();
    size_t size() const { return m_entries.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        int wrapWidth;
        TextAlign align;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Picture picture; // empty when the text could not be rendered
        uint64_t lastUsed = 0;
    };
    Picture render(const Key& key);

    PictureFactory& m_factory;
    FontLibrary& m_fonts;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    uint64_t m_frame = 0;
};

} // namespace vexo::sdl
