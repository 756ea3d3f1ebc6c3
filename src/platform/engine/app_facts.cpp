#include "platform/engine/app_facts.h"

#include <cstdlib>

#include "platform/engine/log.h"

namespace vexo {

namespace {
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool isOpenableUrl(std::string_view url) {
    if (!startsWith(url, "http://") && !startsWith(url, "https://"))
        return false;
    // Control characters and blanks have no place in an address handed to another program.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}
} // namespace

bool AppFacts::openURL(std::string_view url) {
    if (!isOpenableUrl(url)) {
        Debug::logWarning("openURL: refused \"" + std::string(url) + "\": only http and https addresses are opened");
        return false;
    }
    m_openedUrls.emplace_back(url);
    if (m_opener)
        m_opener(m_openedUrls.back());
    return true;
}

std::filesystem::path AppFacts::defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vexo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vexo";
    return std::filesystem::current_path() / "vexo-data";
}

} // namespace vexo
