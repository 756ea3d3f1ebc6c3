/*
 * Starts a helper program for each accepted address without waiting for it, and keeps its process
 * id with the address. Reaping polls those processes, forgets the finished ones and turns a
 * failing exit status into a notice, so it must run regularly or finished children stay as
 * zombies.
 */
#include "platform/sdl/url_launcher.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/base/log.h"
#include "platform/engine/app_facts.h"

extern char** environ;

namespace vexo::sdl {

bool UrlLauncher::open(const std::string& url) {
    if (!AppFacts::isOpenableUrl(url)) {
        Debug::logWarning("vexo :: not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    // argv wants writable char pointers, so both strings are copied; the copies need only last
    // until the spawn returns.
    std::string program = m_program;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not in errno.
    const int error = posix_spawnp(&pid, m_program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        cannotOpen(url, "cannot start " + m_program + ": " + std::strerror(error));
        return false;
    }
    m_running.emplace_back(pid, url);
    return true;
}

void UrlLauncher::reap() {
    std::erase_if(m_running, [this](const std::pair<pid_t, std::string>& launch) {
        int status = 0;
        // Zero means still running. On an error status stays 0, which reads as a clean exit, so
        // the entry is dropped without a notice.
        if (waitpid(launch.first, &status, WNOHANG) == 0)
            return false;
        // xdg-open says with its status when nothing could open the address.
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            cannotOpen(launch.second, m_program + " found nothing to open it with (status " +
                                          std::to_string(WEXITSTATUS(status)) + ")");
        return true;
    });
}

void UrlLauncher::cannotOpen(const std::string& url, const std::string& why) {
    Debug::logWarning("vexo :: cannot open " + url + ": " + why);
    m_notice = Notice{"No browser could open " + url, std::chrono::steady_clock::now()};
}

} // namespace vexo::sdl
