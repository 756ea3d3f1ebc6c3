// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/log.h"
#include "platform/sdl/text_cache.h"

namespace vexo {
namespace {

// Draws through a software renderer onto a small surface in memory, so these tests need a font but
// no window.
class SdlTextCache : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once and the test body does not run; TearDown still does,
        // and resets pointers that are null.
        if (!std::filesystem::exists(sdl::FontLibrary::kSystemFont))
            GTEST_SKIP() << "no DejaVu Sans on this machine";
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_NE(renderer, nullptr);
        fonts = std::make_unique<sdl::FontLibrary>(sdl::FontLibrary::kSystemFont);
        factory = std::make_unique<sdl::PictureFactory>(renderer.get(), false);
        cache = std::make_unique<sdl::TextCache>(*factory, *fonts);
    }
    void TearDown() override {
        cache.reset(); // textures before their renderer
        fonts.reset();
        renderer.reset();
    }

    // The renderer draws into this surface, so it must go last: members are destroyed in reverse
    // order, and TearDown leaves the surface alone.
    sdl::SurfacePtr surface;
    sdl::RendererPtr renderer;
    std::unique_ptr<sdl::FontLibrary> fonts;
    std::unique_ptr<sdl::PictureFactory> factory;
    std::unique_ptr<sdl::TextCache> cache;
};

TEST_F(SdlTextCache, ReusesATextureForTheSameLookAndMakesAnotherForAnother) {
    const sdl::Picture* first = cache->get("Play", 24, 200, sdl::TextAlign::Center);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 0);
    // Equal serials show that the texture itself was reused, not drawn again with the same look.
    EXPECT_EQ(cache->get("Play", 24, 200, sdl::TextAlign::Center)->serial, first->serial);
    const sdl::Picture* bigger = cache->get("Play", 48, 200, sdl::TextAlign::Center);
    // The first picture is read after another was added, so get must not move or drop earlier ones
    // within a frame.
    EXPECT_GT(bigger->height, first->height);
    EXPECT_EQ(cache->size(), 2u);
}

TEST_F(SdlTextCache, WrapsAtTheWidthAndAtLineBreaks) {
    // Width 0 sets no limit, so this is the height of a single line, the measure for the two
    // checks below.
    const int oneLine = cache->get("one two three four", 20, 0, sdl::TextAlign::Left)->height;
    EXPECT_GT(cache->get("one two three four", 20, 60, sdl::TextAlign::Left)->height, 2 * oneLine);
    EXPECT_GT(cache->get("one\ntwo", 20, 0, sdl::TextAlign::Left)->height, oneLine);
}

TEST_F(SdlTextCache, DropsWhatIsNotDrawnForAWhile) {
    cache->get("10", 20, 0, sdl::TextAlign::Left);
    // "10" is asked for once and "kept" in every frame. The 60 frames beyond kKeepFrames leave
    // open in exactly which frame the unused text goes.
    for (uint64_t frame = 0; frame <= sdl::TextCache::kKeepFrames + 60; ++frame) {
        cache->get("kept", 20, 0, sdl::TextAlign::Left);
        cache->endFrame();
    }
    EXPECT_EQ(cache->size(), 1u);
}

TEST_F(SdlTextCache, NothingToDrawForEmptyTextsAndHugeOnesAreCut) {
    EXPECT_EQ(cache->get("", 20, 0, sdl::TextAlign::Left), nullptr);
    // Far too long for any texture, and cut in the middle of a two-byte letter.
    std::string huge;
    while (huge.size() < sdl::TextCache::kMaxBytes)
        huge += "word ";
    // One byte short of the limit, so the first byte of the letter is the last that fits and its
    // second byte falls outside.
    huge.resize(sdl::TextCache::kMaxBytes - 1);
    huge += "\xc3\xa9 and more";
    const sdl::Picture* cut = cache->get(huge, 8, 600, sdl::TextAlign::Left);
    ASSERT_NE(cut, nullptr);
    EXPECT_GT(cut->height, 0);
}

TEST(SdlFontLibrary, WithoutAFontTextsAreSkipped) {
    sdl::FontLibrary none{std::filesystem::path{}};
    EXPECT_FALSE(none.available());
    EXPECT_EQ(none.font(20), nullptr);
    // Starts after the empty path was tried, so the count below covers the missing file alone.
    Log log;
    sdl::FontLibrary broken{"/nonexistent/font.ttf"};
    EXPECT_EQ(broken.font(20), nullptr);
    EXPECT_EQ(broken.font(30), nullptr);
    EXPECT_EQ(log.lines().size(), 1u) << "said once, not for every size";
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
