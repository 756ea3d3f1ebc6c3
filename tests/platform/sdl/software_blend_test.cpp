// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/software_blend.h"

namespace vexo {
namespace {

using sdl::PixelRect;

// SDL_FillRect writes the value as it is, without blending, so the alpha in fill ends up in the
// pixels too.
sdl::SurfacePtr surface(int w, int h, uint32_t fill) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, fill);
    return s;
}

// The pitch is the row length in bytes and may include padding, so rows are found through it and
// not through the width. There is no bounds check: x and y must lie inside the surface.
uint32_t at(const SDL_Surface& s, int x, int y) {
    return static_cast<const uint32_t*>(s.pixels)[y * s.pitch / 4 + x];
}

TEST(SdlSoftwareBlend, FillsBlendEveryPixelAlikeWhateverTheRowLength) {
    // The widths lie below, at and above four, and most are no multiple of it, so a row's last few
    // pixels must come out like the rest. All stay under the surface's 40, which leaves a pixel
    // beyond the area to look at.
    for (int width : {1, 3, 4, 7, 33}) {
        auto target = surface(40, 2, 0xff000000u);
        // At alpha 128 over black, red is 255 x 128 / 255 = 128 (0x80) and green 100 x 128 / 255 =
        // 50.2, rounded to 50 (0x32). The target's alpha stays at 255.
        sdl::blendFill(*target, {0, 0, width, 1}, {255, 100, 0, 128});
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(at(*target, x, 0), 0xff803200u) << "width " << width << ", pixel " << x;
        EXPECT_EQ(at(*target, width, 0), 0xff000000u) << "width " << width << ": nothing beyond the area";
        EXPECT_EQ(at(*target, 0, 1), 0xff000000u) << "width " << width << ": nothing below it";
    }
    auto target = surface(4, 1, 0xff102030u);
    sdl::blendFill(*target, {0, 0, 4, 1}, {1, 2, 3, 255});
    EXPECT_EQ(at(*target, 3, 0), 0xff010203u) << "opaque replaces";
}

TEST(SdlSoftwareBlend, CopiesOnlyWhatLiesInsideTheSourceTheTargetAndTheClip) {
    // A 4 x 4 source whose opaque pixels tell where they came from: red = x, green = y.
    auto source = surface(4, 4, 0);
    // The offset of 10 sets even the pixel from (0, 0) apart from the black target. The pixel from
    // (2, 1), for example, is 0xff0c0b00.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            static_cast<uint32_t*>(source->pixels)[y * source->pitch / 4 + x] =
                0xff000000u | (uint32_t(10 + x) << 16) | (uint32_t(10 + y) << 8);
    struct Case {
        const char* name;
        PixelRect from;
        int x, y;
        PixelRect clip;
    };
    // Drawn at (-2, -1), the target's corner shows source pixel (2, 1). The part that reaches past
    // the source has only 2 x 2 real pixels, and the clipped case leaves two pixels, (2, 3) and
    // (3, 3).
    const std::vector<Case> cases = {
        {"whole, inside", {0, 0, 4, 4}, 2, 2, {0, 0, 8, 8}},
        {"off the target's upper left", {0, 0, 4, 4}, -2, -1, {0, 0, 8, 8}},
        {"off the target's lower right", {0, 0, 4, 4}, 6, 5, {0, 0, 8, 8}},
        {"a part of the source", {1, 2, 2, 2}, 3, 3, {0, 0, 8, 8}},
        {"a part reaching past the source", {2, 2, 4, 4}, 0, 0, {0, 0, 8, 8}},
        {"clipped", {0, 0, 4, 4}, 1, 1, {2, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        auto target = surface(8, 8, 0xff000000u);
        sdl::blendCopy(*target, c.clip, *source, c.from, c.x, c.y, {255, 255, 255, 255});
        // All 64 target pixels are compared, so a write outside the permitted area fails as surely
        // as a missing one.
        for (int ty = 0; ty < 8; ++ty)
            for (int tx = 0; tx < 8; ++tx) {
                // This runs the copy backwards, from target pixel to source pixel. For the part
                // {1, 2, 2, 2} drawn at (3, 3), target (3, 3) comes from source (1, 2).
                const int sx = c.from.x + tx - c.x;
                const int sy = c.from.y + ty - c.y;
                const bool inFrom = sx >= c.from.x && sx < c.from.x + c.from.w && sy >= c.from.y && sy < c.from.y + c.from.h;
                const bool inSource = sx >= 0 && sx < 4 && sy >= 0 && sy < 4;
                const bool inClip = c.clip.contains(float(tx), float(ty));
                const uint32_t expected = inFrom && inSource && inClip
                                              ? 0xff000000u | (uint32_t(10 + sx) << 16) | (uint32_t(10 + sy) << 8)
                                              : 0xff000000u;
                EXPECT_EQ(at(*target, tx, ty), expected) << c.name << " at " << tx << "," << ty;
            }
    }
}

// The rule per channel, written out plainly: tint, then source over target, each product
// divided by 255 with rounding.
uint32_t referenceCopy(uint32_t d, uint32_t p, sdl::Rgba8 tint) {
    // Adding half the divisor before dividing rounds to the nearest: for 12800 it is (25600 + 255)
    // / 510 = 50, and 12800 / 255 is 50.2.
    const auto div = [](uint32_t x) { return (x * 2 + 255) / 510; };
    const uint32_t a = div((p >> 24) * tint.a);
    // The colours are not multiplied by alpha beforehand; that happens once, in the loop below.
    // The fourth entry is 255 because alpha blends like a colour of full strength, which keeps an
    // opaque target opaque.
    const uint32_t source[4] = {div((p & 0xff) * tint.b), div(((p >> 8) & 0xff) * tint.g),
                                div(((p >> 16) & 0xff) * tint.r), 255};
    uint32_t out = 0;
    // Both products are added before the one division, so each channel is rounded once at this
    // step. Rounding them apart could differ by one.
    for (int c = 0; c < 4; ++c)
        out |= div(((d >> (8 * c)) & 0xff) * (255 - a) + source[c] * a) << (8 * c);
    return out;
}

TEST(SdlSoftwareBlend, CopiesBlendEveryPixelByTheSameRuleWhateverTheRowLength) {
    // The seed is fixed, so a failure shows the same pixels on every run.
    std::mt19937 random(7);
    const sdl::Rgba8 tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 80, 255, 255}, {10, 250, 99, 3}};
    for (const sdl::Rgba8 tint : tints)
        for (int width : {1, 3, 4, 5, 8, 13}) {
            auto source = surface(width, 1, 0);
            auto target = surface(width, 1, 0);
            auto* in = static_cast<uint32_t*>(source->pixels);
            auto* out = static_cast<uint32_t*>(target->pixels);
            std::vector<uint32_t> expected(width);
            for (int x = 0; x < width; ++x) {
                // Alphas of 0 and 255 as often as any other, since both take shortcuts.
                const uint32_t alpha = x % 3 == 0 ? 0 : x % 3 == 1 ? 255 : random() & 0xff;
                in[x] = (alpha << 24) | (random() & 0xffffff);
                out[x] = 0xff000000u | (random() & 0xffffff);
                // The expected value has to be worked out now, since blendCopy overwrites the
                // target pixels that it depends on.
                expected[x] = referenceCopy(out[x], in[x], tint);
            }
            sdl::blendCopy(*target, {0, 0, width, 1}, *source, {0, 0, width, 1}, 0, 0, tint);
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(out[x], expected[x]) << "width " << width << ", pixel " << x << ", tint alpha " << int(tint.a);
        }
}

TEST(SdlSoftwareBlend, TintsMultiplyAndTheirAlphaBlends) {
    auto source = surface(1, 1, 0xffffffffu); // white, as texts and corner discs are
    auto target = surface(1, 1, 0xff000000u);
    // White times a tint is the tint itself, so at full alpha the target becomes exactly that
    // orange.
    sdl::blendCopy(*target, {0, 0, 1, 1}, *source, {0, 0, 1, 1}, 0, 0, {255, 128, 0, 255});
    EXPECT_EQ(at(*target, 0, 0), 0xffff8000u);
    // The old colour keeps 127/255 of its strength: red 255 becomes 127 (0x7f) and green 128
    // becomes 63.7, rounded to 64 (0x40). Blue comes in at 128 (0x80).
    sdl::blendCopy(*target, {0, 0, 1, 1}, *source, {0, 0, 1, 1}, 0, 0, {0, 0, 255, 128});
    EXPECT_EQ(at(*target, 0, 0), 0xff7f4080u) << "half of blue over the orange";
    // The colour bits are white but the alpha is 0, so any white that shows would mean the alpha
    // was ignored.
    auto clear = surface(1, 1, 0x00ffffffu);
    sdl::blendCopy(*target, {0, 0, 1, 1}, *clear, {0, 0, 1, 1}, 0, 0, {255, 255, 255, 255});
    EXPECT_EQ(at(*target, 0, 0), 0xff7f4080u) << "a transparent source leaves the target";
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
