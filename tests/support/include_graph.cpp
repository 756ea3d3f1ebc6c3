/*
 * Reads the #include lines of a source tree and reports folders that include each other in a
 * circle. readIncludes scans the .h and .cpp files and resolves each name to a file inside the
 * tree, or to an empty string. folderCycles turns that list into a graph of folders, once for each
 * folder depth, and searches it for the shortest way from a folder back to itself. The scan is
 * sorted, so the findings and the lines they quote come out the same on each run.
 */
#include "support/include_graph.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

namespace vexo::test {
namespace {

namespace fs = std::filesystem;

// The name of an #include line and whether it is quoted; false for any other line.
bool parseInclude(std::string_view line, std::string& written, bool& quoted) {
    // Used before the '#', after it and before the name, so a line such as "  #  include <x>" is
    // accepted too.
    auto skipSpaces = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipSpaces();
    if (!line.starts_with('#'))
        return false;
    line.remove_prefix(1);
    skipSpaces();
    if (!line.starts_with("include"))
        return false;
    // Seven is the length of "include".
    line.remove_prefix(7);
    skipSpaces();
    if (line.empty() || (line.front() != '"' && line.front() != '<'))
        return false;
    quoted = line.front() == '"';
    // The search starts at 1 to pass the opening mark. For "a/b.h" in quotes the closing mark is
    // at 6, and the five characters from 1 are the name. What follows on the line is ignored.
    const size_t end = line.find(quoted ? '"' : '>', 1);
    if (end == std::string_view::npos)
        return false;
    written = std::string(line.substr(1, end - 1));
    return true;
}

// The file under root that a path names, relative to root; empty when it leaves the tree or
// names no file.
std::string insideTree(const fs::path& root, const fs::path& candidate) {
    // Works on the text of the path: "a/../b.h" becomes "b.h", while a path that climbs above root
    // begins with ".." and is refused.
    const fs::path relative = candidate.lexically_normal().lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return {};
    // With an error code the check answers false for a path it cannot examine, instead of
    // throwing.
    std::error_code error;
    return fs::is_regular_file(root / relative, error) ? relative.generic_string() : std::string();
}

// A quoted name is tried beside the including file first and then from root, an angled one from
// root only. Empty means it names no file in the tree, as with a system header.
std::string resolve(const fs::path& root, const std::string& file, const std::string& written, bool quoted) {
    if (quoted)
        if (std::string beside = insideTree(root, root / fs::path(file).parent_path() / written); !beside.empty())
            return beside;
    return insideTree(root, root / written);
}

// The folder cut to its first `depth` levels.
std::string cutTo(const std::string& folder, int depth) {
    size_t end = 0;
    for (int level = 0; level < depth; ++level) {
        // Each turn moves to the next slash: "a/b/c" at depth 2 stops at 1, then at 3, and gives
        // "a/b". A folder with fewer levels comes back whole.
        end = folder.find('/', end == 0 ? 0 : end + 1);
        if (end == std::string::npos)
            return folder;
    }
    return folder.substr(0, end);
}

int depthOf(const std::string& folder) { return 1 + static_cast<int>(std::count(folder.begin(), folder.end(), '/')); }

using Graph = std::map<std::string, std::map<std::string, const Include*>>; // from -> to -> first include

// The shortest way from `start` back to itself, as the folders after it; empty when there is none.
std::vector<std::string> shortestCycle(const Graph& graph, const std::string& start) {
    // Serves both as the way back and as the set of folders already reached. The first arrival is
    // kept, and since the search goes breadth first that is a shortest one.
    std::map<std::string, std::string> cameFrom;
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        const std::string folder = queue.front();
        queue.pop_front();
        const auto out = graph.find(folder);
        if (out == graph.end())
            continue;
        for (const auto& [next, include] : out->second) {
            if (next == start) {
                // Walks back from the last folder, then reverses all but the start. For a -> b ->
                // c -> a it collects a, c, b, turns that into a, b, c, and adds a again, so the
                // start stands at both ends.
                std::vector<std::string> path{start};
                for (std::string at = folder; at != start; at = cameFrom[at])
                    path.push_back(at);
                std::reverse(path.begin() + 1, path.end());
                path.push_back(start);
                return path;
            }
            if (cameFrom.emplace(next, folder).second)
                queue.push_back(next);
        }
    }
    return {};
}

} // namespace

// A file directly in root gets ".", so its folder is never empty and takes part in the graph like
// the others.
std::string folderOf(const std::string& file) {
    const std::string folder = fs::path(file).parent_path().generic_string();
    return folder.empty() ? "." : folder;
}

std::vector<Include> readIncludes(const fs::path& root) {
    const fs::path tree = fs::absolute(root).lexically_normal();
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string file = entry.path().lexically_relative(tree).generic_string();
        std::ifstream in(entry.path());
        std::string text, written;
        bool quoted = false;
        for (int number = 1; std::getline(in, text); ++number)
            if (parseInclude(text, written, quoted))
                out.push_back({file, number, written, quoted, resolve(tree, file, written, quoted)});
    }
    // Directory iteration has no fixed order. Sorting by file and line also decides which include
    // folderCycles quotes for a pair of folders: the first one.
    std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return out;
}

std::vector<std::string> folderCycles(const std::vector<Include>& includes) {
    int deepest = 1;
    for (const Include& inc : includes)
        deepest = std::max(deepest, depthOf(folderOf(inc.file)));

    std::vector<std::string> out;
    std::set<std::vector<std::string>> seen; // a cycle shows at several depths: report it once
    // Some cycles show only when folders are cut short: a/x including b/y and b/z including a/w is
    // no cycle at depth 2, but a and b form one at depth 1.
    for (int depth = 1; depth <= deepest; ++depth) {
        Graph graph;
        for (const Include& inc : includes) {
            // Includes that lead out of the tree have no folder here and cannot close a cycle.
            if (inc.resolved.empty())
                continue;
            const std::string from = cutTo(folderOf(inc.file), depth);
            const std::string to = cutTo(folderOf(inc.resolved), depth);
            if (from != to)
                graph[from].emplace(to, &inc);
        }
        for (const auto& [start, unused] : graph) {
            const std::vector<std::string> cycle = shortestCycle(graph, start);
            if (cycle.empty())
                continue;
            // The same cycle is found from each of its folders: keep the turn that starts at the least.
            std::vector<std::string> turn(cycle.begin(), cycle.end() - 1);
            // The repeated last folder is already dropped, so b, c, a becomes a, b, c, whichever
            // folder the search began from, and the set recognises it.
            std::rotate(turn.begin(), std::min_element(turn.begin(), turn.end()), turn.end());
            if (!seen.insert(turn).second)
                continue;
            std::string finding = "folders include each other round a cycle:";
            for (const std::string& folder : turn)
                finding += " " + folder + "/ ->";
            finding += " " + turn.front() + "/";
            for (size_t i = 0; i < turn.size(); ++i) {
                // The remainder joins the last folder to the first. Each such pair is an edge the
                // search followed, so the lookup finds an existing include and the pointer is not
                // null.
                const Include* step = graph[turn[i]][turn[(i + 1) % turn.size()]];
                finding += "\n    " + step->file + ":" + std::to_string(step->line) + ": #include " + step->spelled();
            }
            out.push_back(finding);
        }
    }
    return out;
}

} // namespace vexo::test
