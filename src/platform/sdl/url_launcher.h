#pragma once
// Opens web addresses on the desktop with xdg-open, started directly (no shell), so an
// address is only ever one argument. AppFacts::openURL has already accepted it as http or
// https; this refuses anything else again rather than trust its caller. When no program can
// open the address (xdg-open missing, or no browser behind it), it keeps a notice for the
// window to show, since the terminal is not where a player looks.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace vexo::sdl {

class UrlLauncher {
public:
    struct Notice {
        std::string text;
        std::chrono::steady_clock::time_point at;
    };

    // `program` is started with the address as its one argument.
    explicit UrlLauncher(std::string program = "xdg-open") : m_program(std::move(program)) {}
    ~UrlLauncher() { reap(); }
    UrlLauncher(const UrlLauncher&) = delete;
    UrlLauncher& operator=(const UrlLauncher&) = delete;

    // False (logged, with a notice) when the address is refused or the program cannot be
    // started.
    bool open(const std::string& url);
    // Collects the launchers that have finished, with a notice for one that failed; call
    // now and then.
    void reap();
    // The newest failure to open an address, if any.
    const std::optional<Notice>& notice() const { return m_notice; }

private:
    void cannotOpen(const std::string& url, const std::string& why);

    std::string m_program;
    std::vector<std::pair<pid_t, std::string>> m_running; // and the address each opens
    std::optional<Notice> m_notice;
};

} // namespace vexo::sdl
