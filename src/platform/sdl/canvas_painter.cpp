/*
 * Paints a frame by walking the engine's object tree and turning its graphics into ShapePainter
 * calls, with pictures and rendered texts coming from two caches. paint clears the output, then
 * paintObject descends with an Inherited value that gathers alpha and dimming, and hands the
 * result to paintImage and paintText. Images find their sprite through lookUp, and unrotated ones
 * end in paintSprite; texts are fitted to their box and end in label. The public sprite and label
 * lead into the same code for callers that already have output pixels, such as the test ads.
 */
#include "platform/sdl/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdl/ad_painter.h"
#include "platform/sdl/world_painter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_fit.h"

namespace vexo::sdl {

namespace {

// Stands for an image without a sprite id, so lookUp can return a definition for it instead of the
// null that means unknown.
const SpriteDef kPlainRect{};

// The clamp keeps huge layout values within what an int holds before the cast.
int roundPixels(float v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e6f, 1.0e6f))); }

// Accepts only whole turns, within 0.01 degrees: 360 leaves a remainder of 0, while 90 leaves 90
// and takes the quad path in paintImage. A rotation that is not finite counts as rotated too.
bool isAxisAligned(const Transform& t) {
    const float r = t.rotation();
    return std::isfinite(r) && std::fabs(std::remainder(r, 90.0f * 4.0f)) < 0.01f;
}

// The rectangle's corners in output pixels, from the upper left clockwise; `fill` keeps
// the left part of it.
std::array<Vec2, 4> outputCorners(const RectTransform& rt, const Letterbox& box, float fill) {
    const Rect r = rt.rect();
    // The cut is made in local space, before the transform, so a partly filled image loses its own
    // right side however it is turned.
    const float right = r.x + r.width * fill;
    const Vec3 local[4] = {{r.x, r.y + r.height}, {right, r.y + r.height}, {right, r.y}, {r.x, r.y}};
    std::array<Vec2, 4> out;
    for (size_t i = 0; i < 4; ++i)
        out[i] = box.toOutputPoint(rt.transformPoint(local[i]).xy());
    return out;
}

PixelRect inset(const PixelRect& r, int left, int top, int right, int bottom) {
    return {r.x + left, r.y + top, r.w - left - right, r.h - top - bottom};
}

// Canvases in the order they are drawn: by sorting order, equal orders as the roots come.
std::vector<GameObject*> canvasesInOrder(Engine& engine) {
    std::vector<std::pair<int, GameObject*>> canvases;
    engine.forEachRoot([&](GameObject& root) {
        if (root.activeInHierarchy())
            if (Canvas* canvas = root.getComponent<Canvas>())
                canvases.emplace_back(canvas->sortingOrder, &root);
    });
    // Only the order number is compared. Comparing whole pairs would settle ties by pointer
    // address and lose the order of the roots.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GameObject*> out;
    for (auto& entry : canvases)
        out.push_back(entry.second);
    return out;
}

} // namespace

// Pressing comes first, then dimming, and both may apply. Dimmed opaque red (1, 0, 0) has a grey
// of 0.3, so red becomes (1 moved 0.7 of the way to 0.3) * 0.7 = 0.357, green and blue become
// 0.147, and alpha 0.8.
Color WidgetLook::apply(Color c) const {
    if (pressed)
        c = {c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, c.a};
    if (dimmed) {
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        const auto fade = [grey](float v) { return lerp(v, grey, 0.7f) * 0.7f; };
        c = {fade(c.r), fade(c.g), fade(c.b), c.a * 0.8f};
    }
    return c;
}

// Both caches take the factory of m_shapes, so m_shapes must stay declared before them. The sprite
// table is held by reference and has to outlive the painter.
CanvasPainter::CanvasPainter(SDL_Renderer* renderer, const SpriteTable& sprites, FontLibrary& fonts,
                             SDL_Surface* target)
    : m_sprites(sprites), m_shapes(renderer, target), m_pictures(m_shapes.factory()),
      m_texts(m_shapes.factory(), fonts), m_renderer(renderer) {}

void CanvasPainter::paint(Engine& engine, const Letterbox& box, const PaintOptions& options) {
    m_shapes.clearClip();
    const Rgba8 bars = toRgba8(palette("letterbox", Color::black()));
    SDL_SetRenderDrawColor(m_renderer, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(m_renderer);
    m_shapes.fillRect(box.viewport(), toRgba8(palette("backdrop", {0.08f, 0.09f, 0.13f, 1.0f})));
    if (options.world)
        options.world->paint(engine, box);
    for (GameObject* root : canvasesInOrder(engine))
        paintObject(*root, {}, box, options);
    paintTestAds(engine, *this, box);
    // Comes after the test ads, whose labels still draw from the text cache.
    m_texts.endFrame();
}

void CanvasPainter::paintObject(const GameObject& o, Inherited inherited, const Letterbox& box,
                                const PaintOptions& options) {
    // Returning here drops the whole subtree, not just this object's graphics.
    if (!o.isAlive() || !o.activeInHierarchy())
        return;
    // The same rule as groupAlpha(), kept as we go down instead of walked up per graphic.
    ComponentTypes& types = o.engine().componentTypes();
    float own = 1.0f;
    bool ignoresParents = false;
    bool pressed = false;
    // A pass of its own before any drawing, so a group or widget affects the graphics of its
    // object even when it comes later in the component list.
    for (const auto& c : o.components()) {
        if (!c->isAlive() || !c->enabled())
            continue;
        if (const auto* g = types.cast<CanvasGroup>(*c)) {
            own *= clamp01(g->alpha);
            ignoresParents = ignoresParents || g->ignoreParentGroups;
        } else if (const auto* widget = types.cast<Selectable>(*c)) {
            // Dimming goes on to the children, since it is stored in the inherited copy; the
            // pressed state stays with this object's own graphics.
            inherited.dimmed = inherited.dimmed || !widget->isInteractable();
            pressed = pressed || widget == options.pressed;
        }
    }
    // With 0.5 from above and 0.8 here the result is 0.4, or 0.8 when the group ignores its
    // parents. Dimming is not reset by that flag.
    inherited.alpha = (ignoresParents ? 1.0f : inherited.alpha) * own;
    const WidgetLook look{pressed, inherited.dimmed};
    for (const auto& c : o.components()) {
        if (!c->isAlive() || !c->enabled())
            continue;
        if (const auto* image = types.cast<Image>(*c))
            paintImage(*image, box, inherited.alpha, look);
        else if (const auto* text = types.cast<Text>(*c))
            paintText(*text, box, inherited.alpha, look);
    }
    for (const auto& child : o.children())
        paintObject(*child, inherited, box, options);
}

const SpriteDef* CanvasPainter::lookUp(const std::string& id) {
    if (id.empty())
        return &kPlainRect;
    if (const SpriteDef* def = m_sprites.find(id))
        return def;
    // insert reports whether the id is new, so an unknown sprite is logged once per painter and
    // not on every frame.
    if (m_reportedSprites.insert(id).second)
        Debug::logWarning("vexo :: no sprite \"" + id + "\" in " + SpriteTable::kAssetPath +
                          "; it is drawn as a placeholder");
    return nullptr;
}

void CanvasPainter::paintImage(const Image& image, const Letterbox& box, float alpha, WidgetLook look) {
    const RectTransform* rt = image.rectTransform();
    const float fill = image.fillAmount();
    if (!rt || fill <= 0.0f)
        return;
    Color tint = image.color;
    tint.a = clamp01(tint.a) * alpha;
    // Written as a negation so that a NaN alpha is dropped as well.
    if (!(tint.a > 0.0f))
        return;
    const SpriteDef* def = lookUp(image.sprite);

    if (!isAxisAligned(*rt)) {
        // Rotated: a plain quad in the sprite's colour, or the picture mapped onto it.
        const std::array<Vec2, 4> corners = outputCorners(*rt, box, fill);
        // A picture that cannot be had leaves this null and falls through to the plain quad; only
        // an unknown sprite gets the magenta one.
        const Picture* picture = def && def->shape == SpriteShape::Picture ? m_pictures.get(def->picturePath) : nullptr;
        if (picture)
            m_shapes.pictureQuad(*picture, corners, toRgba8(look.apply(multiply(def->color, tint))), fill);
        else if (def)
            m_shapes.fillQuad(corners, toRgba8(look.apply(multiply(def->color, tint))));
        else
            m_shapes.fillQuad(corners, {255, 0, 255, toRgba8(tint).a});
        return;
    }
    const PixelRect r = box.toOutput(rt->worldRect());
    if (r.empty())
        return;
    const bool clipped = fill < 1.0f;
    // A partial fill clips the full-size drawing instead of narrowing it, so corners and pictures
    // are not squeezed: 200 pixels at 0.25 show the left 50.
    if (clipped)
        m_shapes.clipTo({r.x, r.y, roundPixels(r.w * fill), r.h});
    if (def)
        paintSprite(*def, r, tint, box.scale() * std::fabs(rt->lossyScale().y), look);
    else
        m_shapes.placeholder(r, toRgba8(tint).a);
    if (clipped)
        m_shapes.clearClip();
}

void CanvasPainter::sprite(std::string_view id, const PixelRect& r, Color tint, float scale, WidgetLook look) {
    if (const SpriteDef* def = lookUp(std::string(id)))
        paintSprite(*def, r, tint, scale, look);
    else
        m_shapes.placeholder(r, toRgba8(tint).a);
}

void CanvasPainter::paintSprite(const SpriteDef& def, const PixelRect& r, Color tint, float unitPixels,
                                WidgetLook look) {
    const auto colour = [&](const Color& own) { return toRgba8(look.apply(multiply(own, tint))); };
    if (def.shape == SpriteShape::Picture) {
        if (const Picture* picture = m_pictures.get(def.picturePath))
            m_shapes.picture(*picture, r, colour(def.color));
        else
            m_shapes.placeholder(r, toRgba8(tint).a);
        return;
    }
    // A circle ignores the given radius and takes half the shorter side, 30 for a shape of 100 by
    // 60.
    const auto radiusOf = [&](const PixelRect& shape, float canvasRadius) {
        if (def.shape == SpriteShape::Circle)
            return std::min(shape.w, shape.h) / 2;
        return def.shape == SpriteShape::Rounded ? roundPixels(canvasRadius * unitPixels) : 0;
    };
    PixelRect face = r;
    float faceRadius = def.radius;
    // The edge is the full shape, with a smaller face laid over it. With a width of 2 and a bottom
    // of 6 pixels, a 100 by 50 rectangle gets a 96 by 40 face, 2 pixels down at rest and 8 when
    // pressed, so it moves without changing size.
    if (def.edge) {
        const int width = roundPixels(def.edge->width * unitPixels);
        const int bottom = roundPixels(def.edge->bottom * unitPixels);
        m_shapes.fillRounded(r, radiusOf(r, def.radius), colour(def.edge->color));
        // Pressed, the face sinks onto the edge below it.
        face = look.pressed ? inset(r, width, width + bottom, width, width) : inset(r, width, width, width, width + bottom);
        // Reduced by the edge's width so that the inner corners run parallel to the outer ones.
        faceRadius = std::max(0.0f, def.radius - def.edge->width);
    }
    m_shapes.fillRounded(face, radiusOf(face, faceRadius), colour(def.color));
}

namespace {

TextAlign textAlignOf(TextAnchor alignment) {
    const int column = static_cast<int>(alignment) % 3; // left, centre, right
    return column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
}

} // namespace

void CanvasPainter::paintText(const Text& text, const Letterbox& box, float alpha, WidgetLook look) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || text.text.empty())
        return;
    Color colour = text.color;
    colour.a = clamp01(colour.a) * alpha;
    colour = look.apply(colour);
    const float unitPixels = box.scale() * std::fabs(rt->lossyScale().y);
    const PixelRect r = box.toOutput(rt->worldRect());
    const auto pixelsOf = [&](int units) { return roundPixels(static_cast<float>(units) * unitPixels); };
    // As the layout audit counts it: a line's box may hold the font's gap below the letters.
    const int units = fittedFontSize(text, [&](int u) {
        const Picture* rendered = m_texts.get(text.text, pixelsOf(u), r.w, textAlignOf(text.alignment));
        // At 40 pixels in a box 50 high, a rendering up to 50 + 10 + 1 = 61 high still fits. A
        // failed rendering counts as not fitting.
        return rendered && rendered->width <= r.w + 1 && rendered->height <= r.h + pixelsOf(u) / 4 + 1;
    });
    const float pixels = static_cast<float>(units) * unitPixels;
    // Text that would come out smaller than one pixel is left out, as is text with no alpha.
    if (!(pixels >= 1.0f) || !(colour.a > 0.0f))
        return;
    label(text.text, r, roundPixels(pixels), text.alignment, colour);
}

void CanvasPainter::label(std::string_view text, const PixelRect& r, int pixelSize, TextAnchor alignment,
                          Color colour) {
    // The anchor counts along the rows, so value 4 gives column 1 and row 1, the middle of the
    // box.
    const int column = static_cast<int>(alignment) % 3; // left, centre, right
    const int row = static_cast<int>(alignment) / 3;    // upper, middle, lower
    const Picture* rendered = m_texts.get(text, pixelSize, r.w, textAlignOf(alignment));
    if (!rendered)
        return;
    const int x = column == 0 ? r.x : column == 1 ? r.x + (r.w - rendered->width) / 2 : r.x + r.w - rendered->width;
    // A text taller than its box gets a negative offset here and sticks out evenly at both ends
    // when centred; it is neither scaled nor clipped.
    const int y = row == 0 ? r.y : row == 1 ? r.y + (r.h - rendered->height) / 2 : r.y + r.h - rendered->height;
    m_shapes.picture(*rendered, {x, y, rendered->width, rendered->height}, toRgba8(colour));
}

} // namespace vexo::sdl
