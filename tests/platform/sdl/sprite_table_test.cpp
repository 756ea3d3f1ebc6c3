// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/engine.h"
#include "platform/sdl/sprite_table.h"

namespace vexo {
namespace {

using sdl::SpriteShape;
using sdl::SpriteTable;

TEST(SdlSpriteTable, ReadsShapesColoursAndEdges) {
    Log log;
    // No entry here names a picture, so the table is parsed without resources. Eight-digit colours
    // carry alpha in the last two digits: 80 is 128/255 and 40 is 64/255.
    const SpriteTable table = SpriteTable::parse(R"({
        "palette": {"accent": "#ff8000", "shade": "#00000080"},
        "sprites": {
            "a": {"shape": "rect"},
            "b": {"shape": "rounded", "radius": 12, "color": "accent"},
            "c": {"shape": "circle", "color": "#10203040"},
            "d": {"shape": "rounded", "radius": 8.5, "color": "shade",
                  "edge": {"color": "#000000", "width": 2, "bottom": 6}}
        }})",
                                                 nullptr);
    // The message after << is evaluated only when the check fails, and then there is a first line
    // to show.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.find("a")->shape, SpriteShape::Rect);
    // An entry without a colour is white, which leaves other colours unchanged when multiplied
    // with them.
    EXPECT_EQ(table.find("a")->color, Color::white());
    EXPECT_EQ(table.find("b")->shape, SpriteShape::Rounded);
    EXPECT_FLOAT_EQ(table.find("b")->radius, 12.0f);
    // The accent colour arrives through the palette: in #ff8000 the green digits are 80, which is
    // 128.
    EXPECT_FLOAT_EQ(table.find("b")->color.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(table.find("c")->color.a, 64.0f / 255.0f);
    const auto& edge = table.find("d")->edge;
    ASSERT_TRUE(edge.has_value());
    EXPECT_FLOAT_EQ(edge->width, 2.0f);
    EXPECT_FLOAT_EQ(edge->bottom, 6.0f);
    EXPECT_FLOAT_EQ(table.find("d")->color.a, 128.0f / 255.0f);
    EXPECT_EQ(table.find("nope"), nullptr);
    EXPECT_FLOAT_EQ(table.paletteColour("accent")->r, 1.0f);
}

// One faulty entry costs only itself. Each case puts it next to a good one, which must still be
// found, and expects a single log line that names the faulty one.
TEST(SdlSpriteTable, LeavesOutEntriesThatDoNotReadEachWithALogLine) {
    // The cases cover wrong types, unknown names, malformed colours and numbers out of range. Each
    // must be refused outright and not replaced by a default.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {"not an object", R"("red")"},
        {"no shape or file", R"({"color": "#ffffff"})"},
        {"unknown shape", R"({"shape": "hexagon"})"},
        {"colour without #", R"({"shape": "rect", "color": "ffffff"})"},
        {"short colour", R"({"shape": "rect", "color": "#fff"})"},
        {"colour with a bad digit", R"({"shape": "rect", "color": "#ff00zz"})"},
        {"unknown palette name", R"({"shape": "rect", "color": "nosuch"})"},
        {"negative radius", R"({"shape": "rounded", "radius": -3})"},
        {"radius as text", R"({"shape": "rounded", "radius": "8"})"},
        {"giant edge", R"({"shape": "rect", "edge": {"width": 1e9}})"},
        {"edge not an object", R"({"shape": "rect", "edge": 3})"},
        {"empty file", R"({"file": ""})"},
    };
    for (const auto& [what, entry] : bad) {
        Log log;
        // The entry is pasted in as raw JSON, so it can be any value at all, even a plain string.
        const std::string text = std::string(R"({"sprites": {"good": {"shape": "rect"}, "bad": )") + entry + "}}";
        const SpriteTable table = SpriteTable::parse(text, nullptr);
        EXPECT_NE(table.find("good"), nullptr) << what;
        EXPECT_EQ(table.find("bad"), nullptr) << what;
        ASSERT_EQ(log.lines().size(), 1u) << what;
        EXPECT_NE(log.lines()[0].find("\"bad\""), std::string::npos) << log.lines()[0];
    }
}

TEST(SdlSpriteTable, ADocumentThatIsNotATableGivesAnEmptyOneAndSaysSo) {
    // In order: no text, a list at the top, sprites that are not an object, no sprites at all, and
    // JSON that breaks off. Each gives an empty table and one line, so callers need no separate
    // error path.
    for (const char* text : {"", "[1, 2]", "{\"sprites\": 5}", "{\"palette\": {}}", "{\"sprites\": {"}) {
        Log log;
        EXPECT_EQ(SpriteTable::parse(text, nullptr).size(), 0u) << text;
        EXPECT_EQ(log.lines().size(), 1u) << text;
    }
}

TEST(SdlSpriteTable, PicturesAreFoundInTheResourcesAndAMissingOneIsReported) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vexo-sdl-sprites";
    std::filesystem::create_directories(folder / "sprites");
    // The content is no picture, yet the path must be found: the table only looks for the file and
    // does not decode it.
    std::ofstream(folder / "sprites" / "here.png") << "not really a png";
    const Resources resources(folder);
    Log log;
    const SpriteTable table = SpriteTable::parse(R"({"sprites": {
        "here": {"file": "sprites/here.png"},
        "gone": {"file": "sprites/gone.png"},
        "outside": {"file": "../etc/passwd"}}})",
                                                 &resources);
    EXPECT_EQ(table.find("here")->picturePath, folder / "sprites" / "here.png");
    // Unlike the faulty entries above, a sprite whose picture is missing stays in the table with
    // an empty path, so find() still returns it.
    EXPECT_TRUE(table.find("gone")->picturePath.empty());
    EXPECT_TRUE(table.find("outside")->picturePath.empty()) << "paths may not leave the resources";
    // The missing picture gives one line. The path outside gives two, one for being refused and
    // one for the picture not found.
    EXPECT_EQ(log.lines().size(), 3u) << "one line for each picture not found, one for the refused path";
    std::filesystem::remove_all(folder);
}

// This reads the real table through the default resources, so renaming or removing one of the
// sprites or colours below fails here. Further entries in the table do no harm as long as they
// read without a log line.
TEST(SdlSpriteTable, TheGamesOwnTableReadsCleanlyAndFindsEveryPicture) {
    Log log;
    const Resources resources;
    const SpriteTable table = SpriteTable::load(resources);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    for (const char* id : {"ui/panel", "ui/popup", "ui/button", "ui/button-secondary", "ui/close", "ui/bar-back",
                           "ui/bar-fill", "icons/lock"})
        EXPECT_NE(table.find(id), nullptr) << id;
    for (const char* colour : {"backdrop", "letterbox", "text", "textMuted", "accent", "danger", "shade"})
        EXPECT_TRUE(table.paletteColour(colour).has_value()) << colour;
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
