/*
 * Draws shapes and pictures along two routes: straight into a 32-bit ARGB surface when the painter
 * has one, or through the SDL renderer. Rotated quads and placeholder lines use the renderer in
 * either case, so direct draws flush its queue first to keep everything in call order. Rounded
 * shapes join quarters of a cached disc with rectangles, and pictures drawn directly at another
 * size come from a cache of scaled copies. The clip is kept twice, in SDL and in m_clip, because
 * direct writes bypass SDL's.
 */
#include "platform/sdl/shape_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/software_blend.h"

namespace vexo::sdl {

namespace {
constexpr size_t kMaxDiscs = 64;
// Enough for every picture size of a screen; animated sizes make new ones and clear it.
constexpr size_t kMaxScaled = 256;
constexpr int kSamples = 4; // per axis, for the disc's anti-aliased rim

SDL_Rect toSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

// The direct loops read pixels as ARGB8888, so a surface in another format is turned down and
// drawing falls back to the renderer.
SDL_Surface* argbTarget(SDL_Surface* s) {
    return s && s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : nullptr;
}

// White, with alpha the share of each pixel inside the circle of `radius` centred on the
// square of side 2 * radius.
SurfacePtr makeDisc(int radius) {
    const int side = radius * 2;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return nullptr;
    const float r2 = static_cast<float>(radius) * static_cast<float>(radius);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < side; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on each axis,
                    // measured from the disc's centre.
                    const float dx = x + (sx + 0.5f) / kSamples - radius;
                    const float dy = y + (sy + 0.5f) / kSamples - radius;
                    inside += dx * dx + dy * dy <= r2;
                }
            // With 8 of the 16 samples inside, alpha is 8 * 255 / 16 = 127; with all 16 it is 255.
            const uint32_t alpha = static_cast<uint32_t>(inside * 255 / (kSamples * kSamples));
            row[x] = (alpha << 24) | 0x00ffffffu;
        }
    }
    return surface;
}

// Modulation stays on a texture between draws, so it is set again before each use.
void applyTint(SDL_Texture* texture, Rgba8 tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

// The texture coordinates follow the corners clockwise from the upper left; a uMax of 0.5 spreads
// the picture's left half over the whole quad.
std::array<SDL_Vertex, 4> vertices(const std::array<Vec2, 4>& corners, Rgba8 c, float uMax = 1.0f) {
    const float u[4] = {0, uMax, uMax, 0};
    static constexpr float kV[4] = {0, 0, 1, 1};
    std::array<SDL_Vertex, 4> v{};
    for (size_t i = 0; i < 4; ++i)
        v[i] = {{corners[i].x, corners[i].y}, {c.r, c.g, c.b, c.a}, {u[i], kV[i]}};
    return v;
}

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
} // namespace

// The factory is given the checked m_target, not the argument, so pixels are kept only when they
// can be blended directly. This relies on m_target being declared before m_factory.
ShapePainter::ShapePainter(SDL_Renderer* renderer, SDL_Surface* target)
    : m_renderer(renderer), m_target(argbTarget(target)), m_factory(renderer, m_target != nullptr) {}

// Needs m_target, so only the direct route may call it.
PixelRect ShapePainter::drawable(const PixelRect& r) const {
    const PixelRect inside = intersect(r, {0, 0, m_target->w, m_target->h});
    return m_clip ? intersect(inside, *m_clip) : inside;
}

void ShapePainter::fillRect(const PixelRect& r, Rgba8 c) {
    if (r.empty() || c.a == 0)
        return;
    if (m_target) {
        const PixelRect area = drawable(r);
        if (area.empty())
            return;
        // Draws still queued in the renderer (rotated quads, lines) go first.
        SDL_RenderFlush(m_renderer);
        blendFill(*m_target, area, c);
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    const SDL_Rect rect = toSdl(r);
    SDL_RenderFillRect(m_renderer, &rect);
}

void ShapePainter::fillRounded(const PixelRect& r, int radius, Rgba8 c) {
    // A 100 by 40 rectangle with radius 30 gets radius 20: four 20 by 20 corners, strips 60 wide
    // between them, and a middle band of height 0 that fillRect skips.
    radius = std::clamp(std::min(radius, std::min(r.w, r.h) / 2), 0, kMaxRadius);
    if (r.empty() || c.a == 0)
        return;
    const Picture* corners = radius > 0 ? disc(radius) : nullptr;
    // Radius 0, or a disc that could not be made, gives square corners.
    if (!corners) {
        fillRect(r, c);
        return;
    }
    const int right = r.x + r.w - radius;
    const int bottom = r.y + r.h - radius;
    copy(*corners, {0, 0, radius, radius}, {r.x, r.y, radius, radius}, c);
    copy(*corners, {radius, 0, radius, radius}, {right, r.y, radius, radius}, c);
    copy(*corners, {0, radius, radius, radius}, {r.x, bottom, radius, radius}, c);
    copy(*corners, {radius, radius, radius, radius}, {right, bottom, radius, radius}, c);
    const int inner = r.w - 2 * radius;
    fillRect({r.x + radius, r.y, inner, radius}, c);
    fillRect({r.x, r.y + radius, r.w, r.h - 2 * radius}, c);
    fillRect({r.x + radius, bottom, inner, radius}, c);
}

void ShapePainter::picture(const Picture& p, const PixelRect& r, Rgba8 tint) {
    copy(p, {0, 0, p.width, p.height}, r, tint);
}

void ShapePainter::copy(const Picture& p, const PixelRect& from, const PixelRect& to, Rgba8 tint) {
    if (to.empty() || from.empty() || tint.a == 0 || !p)
        return;
    if (m_target && p.pixels) {
        const PixelRect area = drawable(to);
        if (area.empty())
            return;
        SDL_RenderFlush(m_renderer);
        if (from.w == to.w && from.h == to.h) {
            // The clipped area limits the writes, while to.x and to.y still place the whole
            // picture, so clipping cuts it without shifting it.
            blendCopy(*m_target, area, *p.pixels, from, to.x, to.y, tint);
            return;
        }
        // Only whole pictures are drawn scaled.
        if (const Picture* scaled = scaledCopy(p, to.w, to.h))
            blendCopy(*m_target, area, *scaled->pixels, {0, 0, to.w, to.h}, to.x, to.y, tint);
        return;
    }
    applyTint(p.texture.get(), tint);
    const SDL_Rect source = toSdl(from);
    const SDL_Rect target = toSdl(to);
    SDL_RenderCopy(m_renderer, p.texture.get(), &source, &target);
}

const Picture* ShapePainter::scaledCopy(const Picture& p, int width, int height) {
    const auto key = std::make_tuple(p.serial, width, height);
    if (auto it = m_scaled.find(key); it != m_scaled.end())
        return &it->second;
    // Clearing ends every pointer returned earlier; copy is finished with its own before it asks
    // for another.
    if (m_scaled.size() >= kMaxScaled)
        m_scaled.clear();
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The stretch needs both surfaces in the same format, which kept pixels and this one share. On
    // failure nothing is cached, so the next draw tries again.
    if (!out || SDL_SoftStretchLinear(p.pixels.get(), nullptr, out.get(), nullptr) != 0)
        return nullptr;
    Picture scaled;
    // The texture stays null, since scaled copies are read only by the direct route.
    scaled.pixels = std::move(out);
    scaled.width = width;
    scaled.height = height;
    return &m_scaled.emplace(key, std::move(scaled)).first->second;
}

void ShapePainter::fillQuad(const std::array<Vec2, 4>& corners, Rgba8 c) {
    if (c.a == 0)
        return;
    const auto v = vertices(corners, c);
    SDL_RenderGeometry(m_renderer, nullptr, v.data(), 4, kQuadIndices, 6);
}

void ShapePainter::pictureQuad(const Picture& p, const std::array<Vec2, 4>& corners, Rgba8 tint, float uMax) {
    if (tint.a == 0 || !p.texture)
        return;
    // The vertex colours tint it here; a leftover modulation would apply twice.
    applyTint(p.texture.get(), {});
    const auto v = vertices(corners, tint, uMax);
    SDL_RenderGeometry(m_renderer, p.texture.get(), v.data(), 4, kQuadIndices, 6);
}

void ShapePainter::placeholder(const PixelRect& r, uint8_t alpha) {
    if (r.empty() || alpha == 0)
        return;
    fillRect(r, {255, 0, 255, alpha});
    // Set again here because fillRect leaves its own colour and blend mode in the renderer, or
    // touches neither when it draws directly.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, alpha);
    const SDL_Rect outline = toSdl(r);
    SDL_RenderDrawRect(m_renderer, &outline);
    // Line ends are drawn too, hence the - 1: a rectangle at x 10 with width 5 ends at 14.
    SDL_RenderDrawLine(m_renderer, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1);
    SDL_RenderDrawLine(m_renderer, r.x + r.w - 1, r.y, r.x, r.y + r.h - 1);
}

void ShapePainter::clipTo(const PixelRect& r) {
    // SDL reads an empty clip rectangle as "no clipping"; a one-pixel clip outside the
    // output hides everything instead.
    const PixelRect clip = r.empty() ? PixelRect{-2, -2, 1, 1} : r;
    const SDL_Rect rect = toSdl(clip);
    SDL_RenderSetClipRect(m_renderer, &rect);
    // The substitute is stored as well, so drawable finds no overlap and direct draws are hidden
    // too.
    m_clip = clip;
}

void ShapePainter::clearClip() {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clip.reset();
}

const Picture* ShapePainter::disc(int radius) {
    if (auto it = m_discs.find(radius); it != m_discs.end())
        return &it->second;
    if (m_discs.size() >= kMaxDiscs)
        m_discs.clear();
    Picture made = m_factory.make(makeDisc(radius));
    // A null surface from makeDisc also ends here, as make returns an empty Picture for it.
    if (!made)
        return nullptr;
    return &m_discs.emplace(radius, std::move(made)).first->second;
}

} // namespace vexo::sdl
