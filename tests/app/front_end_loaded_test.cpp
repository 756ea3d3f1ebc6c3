#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "support/run_vexo.h"

namespace vexo {
namespace {

#if VEXO_HAS_WINDOW

// The game loads the window's module, and SDL under it, only when something needs them:
// a headless start loads neither, a shot loads both and draws. The loader says what it
// maps (LD_DEBUG=files) on standard error.
TEST(WindowModule, AHeadlessStartLoadsNoneOfTheWindowsLibrariesAndAShotLoadsThem) {
    test::TempFolder data("window-module");
    const std::string loaderSays = "LD_DEBUG=files ";

    const test::VexoRun start = test::runVexo(data.path() / "start", "until scene MainMenuNew\nquit\n", {}, loaderSays);
    ASSERT_EQ(start.status, 0) << start.err;
    EXPECT_EQ(start.err.find("libSDL2"), std::string::npos);
    EXPECT_EQ(start.err.find("vexo_window.so"), std::string::npos);

    const std::filesystem::path picture = data.path() / "menu.png";
    const test::VexoRun shot =
        test::runVexo(data.path() / "shot", "until scene MainMenuNew\nshot " + picture.string() + "\nquit\n", {}, loaderSays);
    ASSERT_EQ(shot.status, 0) << shot.err;
    EXPECT_NE(shot.out.find("ok"), std::string::npos) << shot.out;
    EXPECT_NE(shot.err.find("vexo_window.so"), std::string::npos);
    EXPECT_NE(shot.err.find("libSDL2"), std::string::npos);
    std::error_code ec;
    EXPECT_GT(std::filesystem::file_size(picture, ec), 0u) << ec.message();
}

#endif

} // namespace
} // namespace vexo
