/*
 * Turns the sprite JSON into a table that is looked up by id. SpriteTable::load fetches the text
 * and hands it to parse, which reads the palette first, because readEntry resolves colour names
 * against it, and then the sprites one by one. Each entry gets its own EntryReader, so a bad field
 * drops that entry and leaves the others alone. When the text or its sprites object cannot be
 * used, the reason is logged and a table without sprites comes back.
 */
#include "platform/sdl/sprite_table.h"

#include <algorithm>
#include <charconv>

#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "platform/json/json_reader.h"

namespace vexo::sdl {

namespace {

// Larger than any rectangle of the canvas: a radius or border beyond it is a typing slip.
constexpr float kMaxLength = 2000.0f;

// For entries that are dropped; a picture whose file is not found keeps its entry and logs a line
// of its own.
void warn(std::string_view id, std::string_view why) {
    Debug::logWarning("vexo :: sprites.json: sprite \"" + std::string(id) + "\" is left out: " + std::string(why));
}

std::optional<float> number(const JsonValue& v) {
    if (const int32_t* i = v.asInt())
        return static_cast<float>(*i);
    if (const float* f = v.asFloat())
        return *f;
    return std::nullopt;
}

// Reads the fields of one entry and remembers whether one failed. It only refers to the id and the
// palette, so both must outlive it.
class EntryReader {
public:
    EntryReader(std::string_view id, const std::map<std::string, Color, std::less<>>& palette)
        : m_id(id), m_palette(palette) {}

    // Hex is tried before the palette, so a palette name that itself reads as a hex colour is
    // never looked up.
    std::optional<Color> colour(const JsonValue& v, std::string_view field) {
        const std::string* text = v.asString();
        if (text) {
            if (auto c = parseHexColour(*text))
                return c;
            if (auto it = m_palette.find(*text); it != m_palette.end())
                return it->second;
        }
        fail(std::string(field) + " is not a colour (\"#rrggbb\", \"#rrggbbaa\" or a palette name)");
        return std::nullopt;
    }

    // A missing field counts as 0; nullopt means a value was there but unusable, and has been
    // reported.
    std::optional<float> length(const JsonObject& o, std::string_view field) {
        const JsonValue* v = o.find(field);
        if (!v)
            return 0.0f;
        const std::optional<float> n = number(*v);
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too.
        if (!n || !(*n >= 0.0f && *n <= kMaxLength)) {
            fail(std::string(field) + " must be a number from 0 to 2000");
            return std::nullopt;
        }
        return n;
    }

    // Reading goes on after a failure, but only the first one is logged, which gives one line per
    // dropped entry.
    void fail(std::string why) {
        if (m_ok)
            warn(m_id, why);
        m_ok = false;
    }
    bool ok() const { return m_ok; }

private:
    std::string_view m_id;
    const std::map<std::string, Color, std::less<>>& m_palette;
    bool m_ok = true;
};

// The match is exact, so "Rect" gives nullopt. Picture has no name here because a file field
// selects it.
std::optional<SpriteShape> shapeNamed(std::string_view name) {
    if (name == "rect")
        return SpriteShape::Rect;
    if (name == "rounded")
        return SpriteShape::Rounded;
    if (name == "circle")
        return SpriteShape::Circle;
    return std::nullopt;
}

// A file field wins: a shape beside it is not even looked at. Colour, radius and edge are read the
// same way for both kinds.
std::optional<SpriteDef> readEntry(std::string_view id, const JsonValue& value,
                                   const std::map<std::string, Color, std::less<>>& palette,
                                   const Resources* resources) {
    const JsonObject* o = value.asObject();
    if (!o) {
        warn(id, "it is not an object");
        return std::nullopt;
    }
    EntryReader read(id, palette);
    SpriteDef def;
    if (const JsonValue* file = o->find("file")) {
        const std::string* path = file->asString();
        if (!path || path->empty()) {
            warn(id, "file must be an asset path such as \"sprites/icons/lock.png\"");
            return std::nullopt;
        }
        def.shape = SpriteShape::Picture;
        def.file = *path;
        // Without resources the path stays empty, which still keeps the entry, unlike a malformed
        // file field.
        if (resources)
            def.picturePath = resources->locate(*path);
        if (def.picturePath.empty())
            Debug::logWarning("vexo :: sprites.json: sprite \"" + std::string(id) + "\": no file " + *path +
                              "; it is drawn as a placeholder");
    } else {
        const JsonValue* shape = o->find("shape");
        const std::string* name = shape ? shape->asString() : nullptr;
        const std::optional<SpriteShape> s = name ? shapeNamed(*name) : std::nullopt;
        if (!s) {
            warn(id, "it needs a file, or a shape of rect, rounded or circle");
            return std::nullopt;
        }
        def.shape = *s;
    }
    if (const JsonValue* c = o->find("color"))
        if (auto colour = read.colour(*c, "color"))
            def.color = *colour;
    if (auto r = read.length(*o, "radius"))
        def.radius = *r;
    if (const JsonValue* e = o->find("edge")) {
        if (const JsonObject* edge = e->asObject()) {
            SpriteEdge out;
            if (const JsonValue* c = edge->find("color"))
                if (auto colour = read.colour(*c, "edge color"))
                    out.color = *colour;
            if (auto w = read.length(*edge, "width"))
                out.width = *w;
            if (auto b = read.length(*edge, "bottom"))
                out.bottom = *b;
            def.edge = out;
        } else {
            read.fail("edge must be an object");
        }
    }
    // Asked once at the end: after a failed field, def still holds a default in its place and must
    // not get out.
    if (!read.ok())
        return std::nullopt;
    return def;
}

} // namespace

std::optional<Color> parseHexColour(std::string_view text) {
    // A '#' and three or four pairs of digits, which also keeps the loop below within its four
    // channels.
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text.front() != '#')
        return std::nullopt;
    Color c;
    float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
    // Pairs start at 1, 3, 5 and, with alpha, 7. "#f2a63b" runs i from 0 to 2: f2 is 242, stored
    // as about 0.949, then a6 as 0.651 and 3b as 0.231; alpha keeps the value Color starts with.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        unsigned value = 0;
        auto [end, ec] = std::from_chars(begin, begin + 2, value, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "1g" reads
        // as 1 without an error; only the end check catches it.
        if (ec != std::errc() || end != begin + 2)
            return std::nullopt;
        *channels[i] = static_cast<float>(value) / 255.0f;
    }
    return c;
}

SpriteTable SpriteTable::parse(std::string_view jsonText, const Resources* resources) {
    SpriteTable table;
    const JsonParseResult parsed = parseJson(jsonText);
    const JsonObject* root = parsed ? parsed.value().asObject() : nullptr;
    if (!parsed.ok() || !root) {
        Debug::logError("vexo :: sprites.json is not a JSON object (" +
                        (parsed.ok() ? std::string("wrong kind of value") : parsed.error()) +
                        "); every sprite is drawn as a placeholder");
        return table;
    }
    if (const JsonValue* palette = root->find("palette")) {
        if (const JsonObject* entries = palette->asObject()) {
            for (const JsonMember& m : *entries) {
                const std::string* text = m.value.asString();
                // Only hex is accepted here, so one palette colour cannot be defined by the name
                // of another.
                const std::optional<Color> c = text ? parseHexColour(*text) : std::nullopt;
                if (c)
                    table.m_palette.insert_or_assign(m.key, *c);
                else
                    Debug::logWarning("vexo :: sprites.json: palette colour \"" + m.key +
                                      "\" is not \"#rrggbb\" or \"#rrggbbaa\"; left out");
            }
        }
    }
    const JsonValue* sprites = root->find("sprites");
    const JsonObject* entries = sprites ? sprites->asObject() : nullptr;
    if (!entries) {
        Debug::logError("vexo :: sprites.json has no \"sprites\" object; every sprite is drawn as a placeholder");
        // Palette colours read above are still in this table, so paletteColour works even without
        // sprites.
        return table;
    }
    for (const JsonMember& m : *entries)
        if (auto def = readEntry(m.key, m.value, table.m_palette, resources))
            table.m_sprites.insert_or_assign(m.key, std::move(*def));
    return table;
}

SpriteTable SpriteTable::load(const Resources& resources) {
    const std::optional<std::string> text = resources.loadText(kAssetPath);
    if (!text) {
        Debug::logError(std::string("vexo :: no ") + kAssetPath + " in the resources; every sprite is drawn as a placeholder");
        return {};
    }
    return parse(*text, &resources);
}

// The pointer leads into the table: it must not outlive the entry, and an add with the same id
// changes what it shows.
const SpriteDef* SpriteTable::find(std::string_view id) const {
    auto it = m_sprites.find(id);
    return it == m_sprites.end() ? nullptr : &it->second;
}

std::optional<Color> SpriteTable::paletteColour(std::string_view name) const {
    auto it = m_palette.find(name);
    if (it == m_palette.end())
        return std::nullopt;
    return it->second;
}

} // namespace vexo::sdl
