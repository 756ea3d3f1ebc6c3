// Content files as the game loads them: one past the cap is refused unread with a line that
// names the file and the cap (a 10 MB file took over a gigabyte to read).
#include "platform/json/content_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "support/run_vexo.h"

namespace vexo {
namespace {

TEST(ContentFile, AFileOverTheCapIsRefusedUnreadAndOneAtTheCapIsRead) {
    test::TempFolder overlay("content-cap");
    const std::filesystem::path folder = overlay.path() / "content";
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, size_t size) {
        // A valid document padded with blanks to the size.
        std::string text = "{\"achievements\": []}";
        text.resize(size, ' ');
        std::ofstream(folder / name, std::ios::binary) << text;
    };
    write("achievements.json", kMaxContentFileBytes + 1);
    write("wheel.json", kMaxContentFileBytes);
    Resources resources;
    resources.setOverlay(overlay.path());

    Log log;
    EXPECT_FALSE(loadContentFile(resources, "achievements").has_value());
    const std::vector<std::string> lines = log.takeLines();
    const std::string said = "Content: " + (folder / "achievements.json").string() + " is 1048577 bytes, over the cap of "
                             "1048576 bytes for a content file; it is not read";
    EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << (lines.empty() ? "" : lines[0]);

    EXPECT_TRUE(loadContentFile(resources, "wheel").has_value());
}

} // namespace
} // namespace vexo
