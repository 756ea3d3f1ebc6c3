// Holds the layer table of the source tree: reads every #include under src/, resolves it to the
// file it names, and names the file, the line and the rule of each one that points the wrong
// way, and every cycle of folders at any depth. The checker itself is tried on small trees, one
// planted fault each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "support/include_graph.h"
#include "support/lines.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using test::Include;

// Checks the include structure of a source tree against fixed layer rules and against cycles
// between folders. The includes read from a tree go through layerViolations and
// test::folderCycles, and treeFindings joins both results into one list of messages. One test runs
// this over the real sources and expects an empty list, while others run it over small trees that
// FixtureTree writes to the temporary folder. A separate test searches the source text for calls
// that ask for the newest engine.
constexpr std::array kGameFolders = {"data", "core", "gameplay", "economy", "retention", "ads", "ui"};
// Headers of the packaged libraries that only platform/ may wrap.
constexpr std::array kOutsideLibraries = {"SDL", "sqlite3", "curl/", "pugixml", "nlohmann/", "simdjson"};

// "platform/sdl" for the SDL backend, else the top folder ("platform", "core", "app", ...).
std::string layerOf(std::string_view path) {
    // Tested before the general rule, which would give plain "platform" for these files. The
    // closing slash keeps a folder whose name merely begins with sdl out of this layer.
    if (path.starts_with("platform/sdl/"))
        return "platform/sdl";
    // The text before the first slash is the layer: "core/constants.cpp" gives "core". A path
    // without a slash, such as a file directly under the root or an empty path, gives an empty
    // layer that matches no rule's folder name.
    const size_t slash = path.find('/');
    return std::string(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
}

bool isGameFolder(std::string_view layer) {
    // The elements are C strings, but comparing them with a string_view compares the text, not the
    // pointers. "scenes" is not in the list, so callers that mean it as well must add it.
    return std::find(kGameFolders.begin(), kGameFolders.end(), layer) != kGameFolders.end();
}

// Every include that breaks the table, as "file:line: rule (#include ...)".
std::vector<std::string> layerViolations(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    // The include is quoted as spelled in the source, while the rules judge the resolved path, so
    // a relative spelling is reported as the maintainer will find it on that line.
    auto report = [&](const Include& inc, const std::string& rule) {
        out.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + rule + " (#include " + inc.spelled() + ")");
    };
    for (const Include& inc : includes) {
        const std::string from = layerOf(inc.file);
        // For the library rule scenes/ counts as game code. The last rule below asks isGameFolder
        // alone, because files in scenes/ may include one another.
        const bool fromGame = isGameFolder(from) || from == "scenes";
        // An empty path means that the include names no file of the tree, such as a system or
        // library header, so the library rule is the one that can apply.
        if (inc.resolved.empty()) {
            if (fromGame)
                for (const char* library : kOutsideLibraries)
                    if (inc.written.starts_with(library))
                        report(inc, "game code reaches " + std::string(library) + " only through platform/");
            // Without this skip the empty path would have an empty layer, and an ordinary #include
            // <string> in platform/ would be reported as leaving platform/.
            continue;
        }
        const std::string to = layerOf(inc.resolved);
        // Both platform layers count as platform here, so platform/ui including platform/sdl
        // passes the first rule and is caught by the second.
        const bool toPlatform = to == "platform" || to == "platform/sdl";
        // These checks are independent, so one include can give several findings: platform/
        // including app/ breaks this rule and the app/ rule, and is listed twice.
        if ((from == "platform" || from == "platform/sdl") && !toPlatform)
            report(inc, "platform/ includes only platform/");
        if (to == "platform/sdl" && from != "app" && from != "platform/sdl")
            report(inc, "only app/ includes platform/sdl/");
        if (to == "app" && from != "app")
            report(inc, "nothing outside app/ includes app/");
        if (isGameFolder(from) && to == "scenes")
            report(inc, "game folders include no scenes/; the scenes are built over them");
    }
    return out;
}

std::vector<std::string> treeFindings(const fs::path& root) {
    const auto includes = test::readIncludes(root);
    // Layer findings come first and cycles after them; the planted cases compare the whole list in
    // order, so changing this order can break their expectations.
    std::vector<std::string> findings = layerViolations(includes);
    for (std::string& cycle : test::folderCycles(includes))
        findings.push_back(std::move(cycle));
    return findings;
}

TEST(Layers, EveryIncludeUnderSrcFollowsTheLayerTableAndNoFoldersFormACycle) {
    const auto includes = test::readIncludes(VEXO_SOURCE_DIR);
    // A wrong path or an empty tree would produce no findings and pass unnoticed, so a minimum
    // number of includes is required first.
    ASSERT_GT(includes.size(), 100u) << "the source tree was not found at " << VEXO_SOURCE_DIR;
    const auto findings = treeFindings(VEXO_SOURCE_DIR);
    EXPECT_TRUE(findings.empty()) << test::joinLines(findings);
}

// The newest engine is not necessarily the caller's (a test may hold two); game code takes
// its engine from its component or its caller.
TEST(Layers, GameCodeNeverAsksForTheNewestEngine) {
    std::vector<std::string> callers;
    for (const auto& entry : fs::recursive_directory_iterator(VEXO_SOURCE_DIR)) {
        // The path is made relative with forward slashes, so that the prefix test for platform/
        // works and messages show the short name.
        const std::string file = fs::relative(entry.path(), VEXO_SOURCE_DIR).generic_string();
        if (!entry.is_regular_file() || file.starts_with("platform/"))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        // This is a plain text search: a mention in a comment or a string counts as well, and the
        // second name is matched whatever stands before it. A line holding both names is listed
        // once.
        for (int number = 1; std::getline(in, text); ++number)
            if (text.find("Engine::current") != std::string::npos || text.find("currentOrNull") != std::string::npos)
                callers.push_back(file + ":" + std::to_string(number) + ": " + text);
    }
    EXPECT_TRUE(callers.empty()) << test::joinLines(callers);
}

// A throw-away source tree: each file holds the given lines.
class FixtureTree {
public:
    // Keys are paths under the root and values are whole file contents. The process id keeps test
    // processes running side by side apart, and the counter separates the trees made within one
    // process.
    explicit FixtureTree(const std::map<std::string, std::string>& files)
        : m_root(fs::temp_directory_path() / ("vexo-layers-" + std::to_string(::getpid()) + "-" +
                                              std::to_string(s_count++))) {
        for (const auto& [file, text] : files) {
            // An output stream does not create missing folders, so the parent must exist before
            // the file is opened. An empty text still leaves an empty file, which gives includes
            // something to resolve to.
            fs::create_directories((m_root / file).parent_path());
            std::ofstream(m_root / file) << text;
        }
    }
    ~FixtureTree() {
        // The overload taking an error code reports a failed removal through it instead of
        // throwing; an exception leaving a destructor would end the process.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    // The object owns its folder, and a copy would delete that folder while the other object still
    // used it.
    FixtureTree(const FixtureTree&) = delete;
    FixtureTree& operator=(const FixtureTree&) = delete;
    const fs::path& root() const { return m_root; }

private:
    static inline int s_count = 0;
    fs::path m_root;
};

TEST(Layers, AnIncludeIsResolvedAsTheCompilerFindsItWhateverItsSpelling) {
    // The eight lines of engine.cpp each try one spelling: beside the file, through a parent
    // folder, with spaces around the hash, with dot segments, and so on. The sixth climbs three
    // folders from platform/engine and so leaves the root.
    const FixtureTree tree({
        {"platform/engine/engine.cpp", "#include \"engine.h\"\n"
                                       "#include \"../base/log.h\"\n"
                                       "  #  include <platform/base/log.h>\n"
                                       "#include \"platform/./base/../base/log.h\"\n"
                                       "#include <string>\n"
                                       "#include \"../../../outside.h\"\n"
                                       "#include <engine.h>\n"
                                       "// #include \"engine.h\"\n"},
        {"platform/engine/engine.h", ""},
        {"platform/base/log.h", ""},
    });
    std::vector<std::string> resolved;
    for (const Include& inc : test::readIncludes(tree.root()))
        resolved.push_back(std::to_string(inc.line) + " " + inc.resolved);
    const std::vector<std::string> expected = {
        "1 platform/engine/engine.h", "2 platform/base/log.h", "3 platform/base/log.h", "4 platform/base/log.h",
        "5 ", // a system header
        "6 ", // leaves the tree
        "7 ", // angled names are looked for under the root only
    };
    EXPECT_EQ(resolved, expected);
}

// One small tree and the exact findings it must give, in order; the label is printed when they
// differ.
struct PlantedCase {
    const char* what;
    std::map<std::string, std::string> files;
    std::vector<std::string> findings;
};

TEST(Layers, TheCheckerNamesEachPlantedFault) {
    // Cycles are between folders, not files: in the first case economy/store.h includes nothing,
    // yet ads/, economy/ and ui/ form a loop through different files of economy/. A folder and its
    // subfolder count as two, as the scenes/ case shows. In these cases a cycle's text starts at
    // the alphabetically first folder and lists one include for each step. The last case expects
    // no findings, which guards against rules that report too much.
    const std::vector<PlantedCase> cases = {
        {"three subsystems round a cycle",
         {{"economy/store.cpp", "#include \"ui/notice.h\"\n"},
          {"economy/store.h", ""},
          {"ui/notice.h", "#include \"ads/panel.h\"\n"},
          {"ads/panel.h", "#include <string>\n#include \"economy/store.h\"\n"}},
         {"folders include each other round a cycle: ads/ -> economy/ -> ui/ -> ads/\n"
          "    ads/panel.h:2: #include \"economy/store.h\"\n"
          "    economy/store.cpp:1: #include \"ui/notice.h\"\n"
          "    ui/notice.h:1: #include \"ads/panel.h\""}},
        {"an angled include of game code from platform/",
         {{"platform/engine/engine.cpp", "#include <core/game_controller.h>\n"}, {"core/game_controller.h", ""}},
         {"platform/engine/engine.cpp:1: platform/ includes only platform/ (#include <core/game_controller.h>)"}},
        {"a relative include of game code from platform/",
         {{"platform/engine/engine.cpp", "#include \"../../core/game_controller.h\"\n"},
          {"core/game_controller.h", ""}},
         {"platform/engine/engine.cpp:1: platform/ includes only platform/ (#include "
          "\"../../core/game_controller.h\")"}},
        {"two platform folders round a cycle",
         {{"platform/engine/engine.h", "#include \"platform/prefs/prefs.h\"\n"},
          {"platform/engine/log.h", ""},
          {"platform/prefs/prefs.h", ""},
          {"platform/prefs/prefs.cpp", "#include \"prefs.h\"\n#include \"../engine/log.h\"\n"}},
         {"folders include each other round a cycle: platform/engine/ -> platform/prefs/ -> platform/engine/\n"
          "    platform/engine/engine.h:1: #include \"platform/prefs/prefs.h\"\n"
          "    platform/prefs/prefs.cpp:2: #include \"../engine/log.h\""}},
        {"scenes/ and its subfolder round a cycle",
         {{"scenes/game_scenes.cpp", "#include \"scenes/game/game_scene.h\"\n"},
          {"scenes/layout.h", ""},
          {"scenes/game/game_scene.h", ""},
          {"scenes/game/game_scene.cpp", "#include \"game_scene.h\"\n#include \"scenes/layout.h\"\n"}},
         {"folders include each other round a cycle: scenes/ -> scenes/game/ -> scenes/\n"
          "    scenes/game_scenes.cpp:1: #include \"scenes/game/game_scene.h\"\n"
          "    scenes/game/game_scene.cpp:2: #include \"scenes/layout.h\""}},
        {"the other rules of the table",
         {{"platform/ui/button.cpp", "#include \"platform/sdl/picture.h\"\n"},
          {"platform/sdl/picture.h", "#include <SDL2/SDL.h>\n"},
          {"economy/store_manager.cpp", "#include <sqlite3.h>\n"},
          {"scenes/game_scenes.cpp", "#include <SDL2/SDL.h>\n"},
          {"core/constants.cpp", "#include \"app/headless_driver.h\"\n"},
          {"app/headless_driver.h", ""},
          {"ui/base_ui.cpp", "#include \"scenes/layout.h\"\n"},
          {"scenes/layout.h", ""}},
         {"core/constants.cpp:1: nothing outside app/ includes app/ (#include \"app/headless_driver.h\")",
          "economy/store_manager.cpp:1: game code reaches sqlite3 only through platform/ (#include <sqlite3.h>)",
          "platform/ui/button.cpp:1: only app/ includes platform/sdl/ (#include \"platform/sdl/picture.h\")",
          "scenes/game_scenes.cpp:1: game code reaches SDL only through platform/ (#include <SDL2/SDL.h>)",
          "ui/base_ui.cpp:1: game folders include no scenes/; the scenes are built over them (#include "
          "\"scenes/layout.h\")"}},
        {"a tree that keeps the table",
         {{"platform/base/log.h", ""},
          {"platform/engine/engine.h", "#include \"../base/log.h\"\n"},
          {"platform/sdl/picture.cpp", "#include <SDL2/SDL.h>\n#include \"platform/engine/engine.h\"\n"},
          {"platform/json/reader.cpp", "#include <simdjson.h>\n"},
          {"core/game_controller.h", "#include <platform/engine/engine.h>\n"},
          {"ads/panel.h", "#include \"core/game_controller.h\"\n"},
          {"ui/notice.h", "#include \"ads/panel.h\"\n"},
          {"scenes/common/layout.h", "#include \"ui/notice.h\"\n"},
          {"scenes/game/game_scene.cpp", "#include \"scenes/common/layout.h\"\n"},
          {"scenes/menu/menu_scene.cpp", "#include \"../common/layout.h\"\n"},
          {"scenes/game_scenes.cpp", "#include \"scenes/game/game_scene.h\"\n#include \"menu/menu_scene.h\"\n"},
          {"scenes/game/game_scene.h", ""},
          {"scenes/menu/menu_scene.h", ""},
          {"app/main.cpp", "#include \"scenes/game_scenes.h\"\n#include \"platform/sdl/picture.h\"\n"},
          {"scenes/game_scenes.h", ""},
          {"platform/sdl/picture.h", ""}},
         {}},
    };
    for (const PlantedCase& planted : cases) {
        // Built inside the loop, so each tree is deleted before the next case writes its own.
        const FixtureTree tree(planted.files);
        // The lists must match entirely, so an extra finding fails a case just as a missing one
        // does.
        EXPECT_EQ(treeFindings(tree.root()), planted.findings) << planted.what;
    }
}

} // namespace
} // namespace vexo
