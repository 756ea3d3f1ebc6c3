/*
 * Turns an asset path into a file on disk and reads its text whole. loadText goes through locate,
 * which first refuses absolute paths, backslashes and ".." parts, then asks the overlay folder and
 * after it the built-in one. A file that is not found gives an empty result without a log line; a
 * refused path or an unreadable file is logged.
 */
#include "platform/engine/resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/base/log.h"

namespace vexo {

namespace {
bool isSafeRelative(std::string_view assetPath) {
    if (assetPath.empty() || assetPath.front() == '/' || assetPath.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path p{std::string(assetPath)};
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

std::filesystem::path findIn(const std::filesystem::path& folder, std::string_view assetPath) {
    if (folder.empty())
        return {};
    static constexpr const char* kExtensions[] = {"", ".json", ".txt", ".xml"};
    std::error_code ec;
    for (const char* ext : kExtensions) {
        std::filesystem::path candidate = folder / (std::string(assetPath) + ext);
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return {};
}
} // namespace

Resources::Resources(std::filesystem::path builtIn) : m_builtIn(std::move(builtIn)) {}

std::filesystem::path Resources::defaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VEXO_RESOURCES"); env && *env)
        return env;
#ifdef VEXO_RESOURCES_DIR
    return VEXO_RESOURCES_DIR;
#else
    return "resources";
#endif
}

std::filesystem::path Resources::locate(std::string_view assetPath) const {
    if (!isSafeRelative(assetPath)) {
        Debug::logWarning("Resources: refused asset path \"" + std::string(assetPath) + "\"");
        return {};
    }
    // The overlay wins whatever the extension: its Missions.xml hides a built-in Missions.json.
    if (auto p = findIn(m_overlay, assetPath); !p.empty())
        return p;
    return findIn(m_builtIn, assetPath);
}

std::optional<std::string> Resources::loadText(std::string_view assetPath) const {
    const std::filesystem::path file = locate(assetPath);
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        Debug::logWarning("Resources: cannot read " + file.string());
        return std::nullopt;
    }
    // One read at the file's size: copied through a string stream, the text is grown and
    // copied several times over, which start-up paid for each content file.
    std::string text;
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), size);
        // A file that shrank after it was measured yields fewer bytes: with 100 expected and 80
        // read, this drops the 20 zeros left at the end.
        text.resize(static_cast<size_t>(in.gcount()));
        in.clear();
    }
    // Whatever the size did not tell: a file that grew meanwhile, or one that has none.
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return text;
}

} // namespace vexo
