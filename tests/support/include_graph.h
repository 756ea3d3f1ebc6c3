#pragma once
// The #include lines of a source tree, each resolved to the file it names the way the compiler
// finds it, and the search for folders that include each other round a cycle.
#include <filesystem>
#include <string>
#include <vector>

namespace vexo::test {

struct Include {
    std::string file;     // "core/game_controller.cpp", relative to the tree's root
    int line = 0;
    std::string written;  // as written between the quotes or brackets
    bool quoted = false;
    std::string resolved; // the file it names, relative to the root; empty when outside the tree

    std::string spelled() const { return quoted ? "\"" + written + "\"" : "<" + written + ">"; }
};

// Every #include of every .h and .cpp file under root, in file and line order. A quoted name is
// looked for beside the including file first and then under root, an angled one under root only,
// as with the tree's root on the include path; "..", "." and spelling do not matter.
std::vector<Include> readIncludes(const std::filesystem::path& root);

// "platform/engine" for "platform/engine/engine.cpp"; "." for a file at the root.
std::string folderOf(const std::string& file);

// Each cycle of folders that include each other, at every depth: folders are compared as whole
// top folders ("platform", "scenes"), then by their first two levels ("platform/engine",
// "scenes/game", with the files directly in "scenes" as a folder of their own), and so on down.
// One finding per cycle, naming the folders in order and one include for each step.
std::vector<std::string> folderCycles(const std::vector<Include>& includes);

} // namespace vexo::test
