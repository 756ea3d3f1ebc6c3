#pragma once
// The sprites an Image can name, read from resources/content/sprites.json: each is either a
// shape drawn in colours (rect, rounded rect, circle) or a PNG under resources/. A palette
// names the colours of the look so that entries (and the drawing code) share them.
//
//   {"palette": {"accent": "#f2a63b"},
//    "sprites": {"ui/button": {"shape": "rounded", "radius": 16, "color": "accent",
//                              "edge": {"color": "#b86e14", "width": 0, "bottom": 6}},
//                "icons/lock": {"file": "sprites/icons/lock.png"}}}
//
// Colours are "#rrggbb", "#rrggbbaa" or a palette name. Lengths are canvas units. The
// edge is a border of `width` all round plus `bottom` more below, which a pressed button
// gives up (its face sinks by that much).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace vexo {
class Resources;
}

namespace vexo::sdl {

enum class SpriteShape { Rect, Rounded, Circle, Picture };

struct SpriteEdge {
    Color color;
    float width = 0.0f;
    float bottom = 0.0f;
};

struct SpriteDef {
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::white();
    float radius = 0.0f;
    std::optional<SpriteEdge> edge;
    std::string file;                 // the asset path as written, for log lines
    std::filesystem::path picturePath; // where it was found; empty when it was not
};

class SpriteTable {
public:
    static constexpr const char* kAssetPath = "content/sprites.json";

    // Entries that do not read are left out, each with a log line; `resources` finds the
    // PNG files (without it, pictures are never found).
    static SpriteTable parse(std::string_view jsonText, const Resources* resources);
    // The table of the game's resources; empty, with a log line, when there is none.
    static SpriteTable load(const Resources& resources);

    const SpriteDef* find(std::string_view id) const;
    std::optional<Color> paletteColour(std::string_view name) const;
    Color paletteColour(std::string_view name, Color fallback) const {
        return paletteColour(name).value_or(fallback);
    }
    size_t size() const { return m_sprites.size(); }

    void add(std::string id, SpriteDef def) { m_sprites.insert_or_assign(std::move(id), std::move(def)); }

private:
    std::map<std::string, SpriteDef, std::less<>> m_sprites;
    std::map<std::string, Color, std::less<>> m_palette;
};

// "#rrggbb" or "#rrggbbaa"; nullopt for anything else.
std::optional<Color> parseHexColour(std::string_view text);

} // namespace vexo::sdl
