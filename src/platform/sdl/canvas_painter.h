#pragma once
// Draws every active canvas of an engine, the way the input service hits them: canvases
// in sorting order, each in hierarchy order, an object's graphics in component order
// before its children. Canvas groups multiply their alpha down the tree; a button that is
// not interactable is drawn dimmed with everything on it, and the pressed button sinks.
#include <set>
#include <string>
#include <string_view>

#include "platform/sdl/font_library.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/shape_painter.h"
#include "platform/sdl/sprite_table.h"
#include "platform/sdl/text_cache.h"
#include "platform/ui/text.h"

namespace vexo {
class Button;
class Engine;
class GameObject;
class Image;
} // namespace vexo

namespace vexo::sdl {

class WorldPainter;

struct PaintOptions {
    const Button* pressed = nullptr; // drawn with the pressed look
    WorldPainter* world = nullptr;   // drawn over the backdrop, under the canvases
};

// How a widget's state shows: pressed it darkens and its face sinks, disabled it fades to
// grey. Applied to the final colours, after a tint has met the sprite's own colours.
struct WidgetLook {
    bool pressed = false;
    bool dimmed = false;

    Color apply(Color c) const;
};

class CanvasPainter {
public:
    // `target`: the surface of a software renderer, which the painter then blends into
    // itself (see ShapePainter).
    CanvasPainter(SDL_Renderer* renderer, const SpriteTable& sprites, FontLibrary& fonts,
                  SDL_Surface* target = nullptr);

    // One frame: the bars, the backdrop, every canvas, then the test-ad banner and overlay.
    void paint(Engine& engine, const Letterbox& box, const PaintOptions& options = {});

    // For overlays drawn in output pixels over the canvases.
    ShapePainter& shapes() { return m_shapes; }
    // A text placed in `box` as a Text with that alignment would be; wraps at the box's width.
    void label(std::string_view text, const PixelRect& box, int pixelSize, TextAnchor alignment, Color colour);
    Color palette(std::string_view name, Color fallback) const { return m_sprites.paletteColour(name, fallback); }
    // Draws a sprite of the table in output pixels (overlays use the look's own sprites).
    void sprite(std::string_view id, const PixelRect& r, Color tint, float scale, WidgetLook look = {});

private:
    struct Inherited {
        float alpha = 1.0f;
        bool dimmed = false;
    };
    void paintObject(const GameObject& object, Inherited inherited, const Letterbox& box, const PaintOptions& options);
    void paintImage(const Image& image, const Letterbox& box, float alpha, WidgetLook look);
    void paintText(const Text& text, const Letterbox& box, float alpha, WidgetLook look);
    void paintSprite(const SpriteDef& def, const PixelRect& r, Color tint, float unitPixels, WidgetLook look);
    const SpriteDef* lookUp(const std::string& id);

    const SpriteTable& m_sprites;
    ShapePainter m_shapes;
    PictureCache m_pictures;
    TextCache m_texts;
    std::set<std::string, std::less<>> m_reportedSprites;
    SDL_Renderer* m_renderer;
};

} // namespace vexo::sdl
