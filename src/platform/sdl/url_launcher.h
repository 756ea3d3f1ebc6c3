#pragma once
// Opens web addresses on the desktop with xdg-open, started directly (no shell), so an
// address is only ever one argument. AppFacts::openURL has already accepted it as http or
// https; this refuses anything else again rather than trust its caller.
#include <string>
#include <vector>

#include <sys/types.h>

namespace vexo::sdl {

class UrlLauncher {
public:
    UrlLauncher() = default;
    ~UrlLauncher() { reap(); }
    UrlLauncher(const UrlLauncher&) = delete;
    UrlLauncher& operator=(const UrlLauncher&) = delete;

    // False (logged) when the address is refused or xdg-open cannot be started.
    bool open(const std::string& url);
    // Collects the launchers that have finished; call now and then.
    void reap();

private:
    std::vector<pid_t> m_running;
};

} // namespace vexo::sdl
