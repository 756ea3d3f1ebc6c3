/*
 * Checks the headless driver's shot command by feeding it command lines and comparing the text it
 * answers with. answers() runs the lines through one driver and splits its output, so each test
 * sees one reply for each command. With the window built, the picture is read back from disk and
 * its size and colours are checked; otherwise the command must refuse and leave no file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/headless_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui_tree.h"

#if VEXO_HAS_WINDOW
#include <SDL2/SDL_image.h>

#include "platform/sdl/sdl_handles.h"
#endif

namespace vexo {
namespace {

// The driver's answer to each line, in order.
std::vector<std::string> answers(Engine& engine, const std::vector<std::string>& lines) {
    // Everything the driver says collects in one stream and is split only after the last command,
    // so a command that printed two lines would shift the later answers.
    std::ostringstream out;
    HeadlessDriver driver(engine, 1.0 / 30, out);
    for (const std::string& line : lines)
        driver.execute(line);
    std::vector<std::string> said;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        said.push_back(line);
    return said;
}

#if VEXO_HAS_WINDOW

TEST(SdlShotCommand, WritesAPngOfTheScreenAtTheCanvasSize) {
    Engine engine;
    GameObject& canvas = createCanvas(engine);
    test::addRect(engine, canvas, "Block", {0, 0, 640, 720}).addComponent<Image>().color = {1, 0, 0, 1};
    // The spaces in the name are deliberate: they make the quotes in the command below necessary.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vexo sdl shot " + std::to_string(::getpid()) + ".png");

    const std::vector<std::string> said =
        answers(engine, {"shot \"" + file.string() + "\"", "shot", "shot /nonexistent-folder/x.png"});
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], "ok");
    EXPECT_EQ(said[1], "error: usage: shot FILE");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // and leaves the reason at the end of the message open.
    EXPECT_EQ(said[2].rfind("error: cannot write /nonexistent-folder/x.png", 0), 0u) << said[2];

    sdl::SurfacePtr png(IMG_Load(file.string().c_str()));
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    // The loaded PNG may have another pixel layout, so it is converted to 32 bits a pixel before
    // pixel() reads it as uint32_t. The pitch counts bytes, hence the division by 4.
    sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const auto pixel = [&](int x, int y) {
        return static_cast<const uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x] & 0xffffffu;
    };
    // The block covers x 0 to 640, so column 100 lies inside it and column 1000 well outside.
    EXPECT_EQ(pixel(100, 100), 0xff0000u) << "the left half is the red block";
    EXPECT_NE(pixel(1000, 100), 0xff0000u);
    std::filesystem::remove(file);
}

#else

TEST(SdlShotCommand, WithoutTheWindowThereIsNoRenderer) {
    Engine engine;
    EXPECT_EQ(answers(engine, {"shot /tmp/never-written.png"}), std::vector<std::string>{"error: no renderer"});
    EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.png"));
}

#endif

} // namespace
} // namespace vexo
