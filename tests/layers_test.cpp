// Holds the layer table of the source tree: reads every #include under src/ and names the
// file, the line and the rule of each one that points the wrong way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/lines.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

// The folders that may not include each other both ways. The scenes folder is left out on purpose
// of that rule, though it counts as game code for the library rule.
constexpr std::array kGameFolders = {"data", "core", "gameplay", "economy", "retention", "ads", "ui"};
// Headers of the packaged libraries that only platform/ may wrap.
constexpr std::array kOutsideLibraries = {"SDL", "sqlite3", "curl/", "pugixml", "nlohmann/", "simdjson"};

struct Include {
    std::string file;   // "core/game_controller.cpp", relative to src/
    int line = 0;
    std::string target; // as written between the quotes or brackets
    bool quoted = false;
};

bool isGameFolder(std::string_view folder) {
    return std::find(kGameFolders.begin(), kGameFolders.end(), folder) != kGameFolders.end();
}

// "platform/sdl" for the SDL backend, else the first folder ("platform", "core", "app", ...).
std::string layerOf(std::string_view path) {
    // This must come before the cut at the first slash, which would turn "platform/sdl/picture.h"
    // into plain "platform" and hide the backend from its rule.
    if (path.starts_with("platform/sdl/"))
        return "platform/sdl";
    const size_t slash = path.find('/');
    // A path without a slash gives an empty layer, which matches no folder in any rule.
    return std::string(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
}

// The target of an #include line and whether it is quoted; false for any other line.
bool parseInclude(std::string_view line, std::string& target, bool& quoted) {
    // Trims the local view only, so the caller's text is unchanged. Spaces are allowed before and
    // after the hash and before the target.
    auto skipSpaces = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipSpaces();
    if (!line.starts_with('#'))
        return false;
    line.remove_prefix(1);
    skipSpaces();
    // A longer directive such as include_next passes this test, but is refused below because an
    // underscore follows instead of a quote or bracket.
    if (!line.starts_with("include"))
        return false;
    line.remove_prefix(7);
    skipSpaces();
    if (line.empty() || (line.front() != '"' && line.front() != '<'))
        return false;
    quoted = line.front() == '"';
    // The search starts at 1 to pass over the opening mark. For a target written as "a.h" the
    // closing quote is at 4, so three characters are taken from position 1. Without a closing mark
    // the line is refused and the target stays as it was.
    const size_t end = line.find(quoted ? '"' : '>', 1);
    if (end == std::string_view::npos)
        return false;
    target = std::string(line.substr(1, end - 1));
    return true;
}

// Reads text line by line without running the preprocessor, so an include inside a disabled #if
// branch is counted too.
std::vector<Include> readIncludes(const fs::path& root) {
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        // The generic form uses forward slashes on every platform, which the layer lookup and the
        // expected messages depend on.
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string text, target;
        bool quoted = false;
        // The number rises for every line read, include or not, so it matches what an editor
        // shows.
        for (int number = 1; std::getline(in, text); ++number)
            if (parseInclude(text, target, quoted))
                out.push_back({file, number, target, quoted});
    }
    // A directory walk has no fixed order. Sorting by file and then by line keeps the report the
    // same from run to run.
    std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return out;
}

// Every include that breaks the table, as "file:line: rule (#include ...)".
std::vector<std::string> layerViolations(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    auto report = [&](const Include& inc, const std::string& rule) {
        out.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + rule + " (#include " + (inc.quoted ? "\"" : "<") +
                      inc.target + (inc.quoted ? "\"" : ">") + ")");
    };
    // Folder-to-folder edges between game subsystems, to find the pairs that go both ways.
    std::map<std::pair<std::string, std::string>, std::vector<const Include*>> subsystemEdges;

    for (const Include& inc : includes) {
        const std::string from = layerOf(inc.file);
        // A target in angle brackets gets an empty layer, so only the outside library rule can
        // apply to it.
        const std::string to = inc.quoted ? layerOf(inc.target) : std::string();
        const bool fromPlatform = from == "platform" || from == "platform/sdl";
        const bool fromGame = isGameFolder(from) || from == "scenes";

        // The rules are independent and one include can break several: platform/ including app/ is
        // reported here and again by the app rule below.
        if (fromPlatform && (isGameFolder(to) || to == "scenes" || to == "app"))
            report(inc, "platform/ includes no game folder, scenes/ or app/");
        // The library rule looks at the target text whether it is quoted or in brackets.
        if (fromGame)
            for (const char* library : kOutsideLibraries)
                if (inc.target.starts_with(library))
                    report(inc, "game code reaches " + std::string(library) + " only through platform/");
        if (to == "app" && from != "app")
            report(inc, "nothing outside app/ includes app/");
        if (to == "platform/sdl" && from != "app" && from != "platform/sdl")
            report(inc, "only app/ includes platform/sdl/");
        // One direction alone is allowed, so these are only collected here. Whether the opposite
        // direction exists is known once all includes have been seen.
        if (isGameFolder(from) && isGameFolder(to) && from != to)
            subsystemEdges[{from, to}].push_back(&inc);
    }
    // Both directions of a mutual pair are visited in turn, so the includes on either side are
    // reported. The map orders them by folder name, and all of them follow the messages of the
    // loop above.
    for (const auto& [edge, lines] : subsystemEdges) {
        const auto& [from, to] = edge;
        if (subsystemEdges.count({to, from}) == 0)
            continue;
        for (const Include* inc : lines)
            report(*inc, "game subsystems " + from + "/ and " + to + "/ include each other; reach " + to +
                             "/ through the hub or move the piece to the folder that owns it");
    }
    return out;
}

TEST(Layers, EveryIncludeUnderSrcFollowsTheLayerTable) {
    const auto includes = readIncludes(VEXO_SOURCE_DIR);
    // An empty list would have no violations and pass, so a wrong source path has to fail here
    // first.
    ASSERT_GT(includes.size(), 100u) << "the source tree was not found at " << VEXO_SOURCE_DIR;
    const auto violations = layerViolations(includes);
    EXPECT_TRUE(violations.empty()) << test::joinLines(violations);
}

TEST(Layers, EachRuleNamesTheFileLineAndRule) {
    // The rows are checked as plain data and no file is opened. Each has its own line number, so a
    // message can be traced back to its row.
    const std::vector<Include> planted = {
        {"platform/engine/engine.cpp", 3, "core/game_controller.h", true},
        {"platform/ui/button.cpp", 4, "platform/sdl/picture.h", true},
        {"economy/store_manager.cpp", 5, "sqlite3.h", false},
        {"scenes/game_scenes.cpp", 6, "SDL2/SDL.h", false},
        {"core/constants.cpp", 7, "app/headless_driver.h", true},
        {"ads/vexo_ads_manager.cpp", 8, "data/vexo_map.h", true},
        {"data/mission.cpp", 9, "ads/ads_objects.h", true},
        // Allowed: one-way subsystem use, scenes over everything, app over the SDL backend.
        {"ui/hub_shortcuts.cpp", 10, "ads/vexo_ads_manager.h", true},
        {"scenes/game_scenes.cpp", 11, "ui/base_ui.h", true},
        {"app/main.cpp", 12, "platform/sdl/window_loop.h", true},
        {"platform/sdl/picture.cpp", 13, "SDL2/SDL.h", false},
        {"platform/json/json_reader.cpp", 14, "simdjson.h", false},
    };
    // The order is part of the check: five direct violations in input order, then the mutual pair
    // with ads before data. The last five planted rows must add nothing.
    const std::vector<std::string> expected = {
        "platform/engine/engine.cpp:3: platform/ includes no game folder, scenes/ or app/ (#include \"core/game_controller.h\")",
        "platform/ui/button.cpp:4: only app/ includes platform/sdl/ (#include \"platform/sdl/picture.h\")",
        "economy/store_manager.cpp:5: game code reaches sqlite3 only through platform/ (#include <sqlite3.h>)",
        "scenes/game_scenes.cpp:6: game code reaches SDL only through platform/ (#include <SDL2/SDL.h>)",
        "core/constants.cpp:7: nothing outside app/ includes app/ (#include \"app/headless_driver.h\")",
        "ads/vexo_ads_manager.cpp:8: game subsystems ads/ and data/ include each other; reach data/ through the hub "
        "or move the piece to the folder that owns it (#include \"data/vexo_map.h\")",
        "data/mission.cpp:9: game subsystems data/ and ads/ include each other; reach ads/ through the hub or move "
        "the piece to the folder that owns it (#include \"ads/ads_objects.h\")",
    };
    EXPECT_EQ(layerViolations(planted), expected);
}

} // namespace
} // namespace vexo
