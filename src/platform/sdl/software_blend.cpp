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
// x / 255 rounded, for 16-bit lanes that already hold x + 128 (x at most 255 * 255):
// (x + 128) * 257 >> 16 is exact over that range.
inline __m128i mulhi257(__m128i xPlusHalf) { return _mm_mulhi_epu16(xPlusHalf, _mm_set1_epi16(257)); }

// One colour over four pixels at a time: each channel widened to 16 bits, d * keep + s * a
// (at most 255 * 255), then divided by 255 with rounding as div255 does.
void fillRowOver(uint32_t* out, int count, Rgba8 c) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - c.a));
    // The rounding half is folded into the source's share.
    const auto lane = [&](uint32_t v) { return static_cast<short>(v * c.a + 128); };
    // Memory order of a pixel is b, g, r, a.
    const __m128i source = _mm_setr_epi16(lane(c.b), lane(c.g), lane(c.r), lane(255), lane(c.b), lane(c.g),
                                          lane(c.r), lane(255));
    const auto blend = [&](__m128i d) { return mulhi257(_mm_add_epi16(_mm_mullo_epi16(d, keep), source)); };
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

// One source pixel, tinted, over one target pixel.
inline uint32_t copyOver(uint32_t d, uint32_t p, Rgba8 tint, bool plain) {
    const uint32_t a = div255((p >> 24) * tint.a);
    if (a == 0)
        return d;
    uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    if (!plain) {
        r = div255(r * tint.r);
        g = div255(g * tint.g);
        b = div255(b * tint.b);
    }
    return a == 255 ? (0xff000000u | (r << 16) | (g << 8) | b) : over(d, r, g, b, a);
}

#if defined(__SSE2__)
// copyOver on four pixels at a time, with the same roundings: d * (255 - a) + s * a over
// 16-bit lanes, where a of 0 keeps d and a of 255 gives s exactly, so no pixel branches.
void copyRowOver(uint32_t* out, const uint32_t* in, int count, Rgba8 tint, bool plain) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i tintAlpha = _mm_set1_epi16(tint.a);
    // Memory order of a pixel is b, g, r, a; the source's own alpha lane becomes 255.
    const __m128i tintColour = _mm_setr_epi16(tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255);
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const auto div255 = [&](__m128i x) { return mulhi257(_mm_add_epi16(x, half)); };
    const auto blend = [&](__m128i d, __m128i s) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        a = div255(_mm_mullo_epi16(a, tintAlpha));
        __m128i c = plain ? s : div255(_mm_mullo_epi16(s, tintColour));
        c = _mm_or_si128(_mm_andnot_si128(alphaLane, c), _mm_and_si128(alphaLane, full));
        return div255(_mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), _mm_mullo_epi16(c, a)));
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i low = blend(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
    for (; i < count; ++i)
        out[i] = copyOver(out[i], in[i], tint, plain);
}
#else
void copyRowOver(uint32_t* out, const uint32_t* in, int count, Rgba8 tint, bool plain) {
    for (int i = 0; i < count; ++i)
        out[i] = copyOver(out[i], in[i], tint, plain);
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
    for (int j = 0; j < area.h; ++j)
        copyRowOver(row(target, area.y + j) + area.x, row(source, sourceY + j) + sourceX, area.w, tint, plain);
}

} // namespace vexo::sdl
