#pragma once
// Filled rectangles, rounded rectangles, circles and pictures in output pixels. A rounded
// corner is a quarter of an anti-aliased disc, made once per radius and tinted per draw;
// the rest of the shape is plain rectangles that never overlap, so translucent shapes
// blend evenly.
//
// Given the surface of a software renderer, the painter blends into its pixels itself
// (software_blend.h) rather than through SDL's much slower blending paths; otherwise every
// draw goes through the renderer.
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/picture.h"
#include "platform/sdl/rgba.h"

namespace vexo::sdl {

class ShapePainter {
public:
    // Corners larger than this are drawn at this radius: a bigger disc costs more memory
    // than a slightly squarer giant circle is worth.
    static constexpr int kMaxRadius = 512;

    explicit ShapePainter(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ShapePainter(const ShapePainter&) = delete;
    ShapePainter& operator=(const ShapePainter&) = delete;

    // What text and picture caches make their pictures with, so they suit this painter.
    PictureFactory& factory() { return m_factory; }

    void fillRect(const PixelRect& r, Rgba8 colour);
    // The radius is cut to half the shorter side; a square with that radius is a circle.
    void fillRounded(const PixelRect& r, int radius, Rgba8 colour);
    void fillCircle(const PixelRect& r, Rgba8 colour) { fillRounded(r, std::min(r.w, r.h) / 2, colour); }
    // `picture` stretched over `r`, tinted.
    void picture(const Picture& picture, const PixelRect& r, Rgba8 tint);
    // A rotated rectangle, corners from the upper left clockwise, plain or with a picture;
    // `uMax` below 1 shows only the picture's left part.
    void fillQuad(const std::array<Vec2, 4>& corners, Rgba8 colour);
    void pictureQuad(const Picture& picture, const std::array<Vec2, 4>& corners, Rgba8 tint, float uMax = 1.0f);
    // What a sprite that could not be found looks like: magenta, crossed out.
    void placeholder(const PixelRect& r, uint8_t alpha);

    // Limits drawing to `r` until clearClip; an empty rectangle hides everything.
    void clipTo(const PixelRect& r);
    void clearClip();

private:
    // Copies `from` of the picture onto `to`, scaling when the sizes differ.
    void copy(const Picture& picture, const PixelRect& from, const PixelRect& to, Rgba8 tint);
    const Picture* scaledCopy(const Picture& picture, int width, int height);
    const Picture* disc(int radius);
    // The part of `r` a direct draw may touch; empty when nothing.
    PixelRect drawable(const PixelRect& r) const;

    SDL_Renderer* m_renderer;
    SDL_Surface* m_target = nullptr; // only when it holds 32-bit ARGB pixels
    PictureFactory m_factory;
    std::optional<PixelRect> m_clip;
    std::unordered_map<int, Picture> m_discs;
    std::map<std::tuple<uint64_t, int, int>, Picture> m_scaled; // by serial and size
};

} // namespace vexo::sdl
