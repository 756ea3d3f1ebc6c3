#include "platform/sdl/software_blend.h"

#include <algorithm>

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vexo::sdl {

namespace {

constexpr uint32_t kLanes = 0x00ff00ffu;

// Each 16-bit lane divided by 255, rounded; lanes hold at most 255 * 255.
inline uint32_t lanesDiv255(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source colour (r, g, b) of opacity a over pixel d: two channels a multiply.
inline uint32_t over(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    const uint32_t keep = 255 - a;
    const uint32_t redBlue = lanesDiv255((d & kLanes) * keep + ((r << 16) | b) * a);
    const uint32_t alphaGreen = lanesDiv255(((d >> 8) & kLanes) * keep + ((255u << 16) | g) * a);
    return redBlue | (alphaGreen << 8);
}

#if defined(__SSE2__)
// One colour over four pixels at a time: each channel widened to 16 bits, d * keep + s * a
// (at most 255 * 255), then divided by 255 with rounding as div255 does.
void fillRowOver(uint32_t* out, int count, Rgba8 c) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - c.a));
    const __m128i half = _mm_set1_epi16(128);
    const auto lane = [&](uint32_t v) { return static_cast<short>(v * c.a); };
    // Memory order of a pixel is b, g, r, a.
    const __m128i source = _mm_setr_epi16(lane(c.b), lane(c.g), lane(c.r), lane(255), lane(c.b), lane(c.g),
                                          lane(c.r), lane(255));
    const auto blend = [&](__m128i d) {
        __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(d, keep), source), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i low = blend(_mm_unpacklo_epi8(d, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
    for (; i < count; ++i)
        out[i] = over(out[i], c.r, c.g, c.b, c.a);
}
#else
void fillRowOver(uint32_t* out, int count, Rgba8 c) {
    for (int i = 0; i < count; ++i)
        out[i] = over(out[i], c.r, c.g, c.b, c.a);
}
#endif

inline uint32_t* row(SDL_Surface& s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch);
}
inline const uint32_t* row(const SDL_Surface& s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch);
}

} // namespace

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

void blendFill(SDL_Surface& target, const PixelRect& area, Rgba8 c) {
    const uint32_t solid = 0xff000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* out = row(target, y) + area.x;
        if (c.a == 255)
            std::fill(out, out + area.w, solid);
        else
            fillRowOver(out, area.w, c);
    }
}

void blendCopy(SDL_Surface& target, const PixelRect& clip, const SDL_Surface& source, const PixelRect& from, int x,
               int y, Rgba8 tint) {
    const PixelRect part = intersect(from, {0, 0, source.w, source.h});
    const PixelRect area = intersect(intersect({x + part.x - from.x, y + part.y - from.y, part.w, part.h}, clip),
                                     {0, 0, target.w, target.h});
    if (area.empty() || part.empty())
        return;
    // Where the area's first pixel comes from in the source.
    const int sourceX = part.x + (area.x - (x + part.x - from.x));
    const int sourceY = part.y + (area.y - (y + part.y - from.y));
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255;
    for (int j = 0; j < area.h; ++j) {
        const uint32_t* in = row(source, sourceY + j) + sourceX;
        uint32_t* out = row(target, area.y + j) + area.x;
        for (int i = 0; i < area.w; ++i) {
            const uint32_t p = in[i];
            const uint32_t a = div255((p >> 24) * tint.a);
            if (a == 0)
                continue;
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (!plain) {
                r = div255(r * tint.r);
                g = div255(g * tint.g);
                b = div255(b * tint.b);
            }
            out[i] = a == 255 ? (0xff000000u | (r << 16) | (g << 8) | b) : over(out[i], r, g, b, a);
        }
    }
}

} // namespace vexo::sdl
