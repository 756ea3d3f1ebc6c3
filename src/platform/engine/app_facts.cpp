#include "platform/engine/app_facts.h"

#include "platform/base/log.h"

namespace vexo {

bool AppFacts::isOpenableUrl(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return false;
    // Control characters and blanks have no place in an address handed to another program.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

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

} // namespace vexo
