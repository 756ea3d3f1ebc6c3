#include "platform/sdl/url_launcher.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/engine/app_facts.h"
#include "platform/base/log.h"

extern char** environ;

namespace vexo::sdl {

bool UrlLauncher::open(const std::string& url) {
    if (!AppFacts::isOpenableUrl(url)) {
        Debug::logWarning("vexo :: not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        Debug::logWarning("vexo :: cannot start xdg-open for " + url + ": " + std::strerror(error));
        return false;
    }
    m_running.push_back(pid);
    return true;
}

void UrlLauncher::reap() {
    std::erase_if(m_running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace vexo::sdl
