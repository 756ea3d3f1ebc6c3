#pragma once
// The headless driver: reads commands one per line and answers each with fixed lines, so
// tests, scripts and people can play and inspect the game without a window.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class HeadlessDriver {
public:
    using Args = std::vector<std::string>;
    using Handler = std::function<void(HeadlessDriver&, const Args&)>;

    HeadlessDriver(Engine& engine, double frameTime, std::ostream& out);

    // Runs every line of `in` until it ends or a `quit`; returns the exit status.
    int run(std::istream& in);
    // One line; blank lines and "#" comments are skipped.
    void execute(std::string_view line);

    // Longer command lines are refused unread, so that a line without an end cannot fill
    // the memory.
    static constexpr size_t kMaxLineBytes = size_t{1} << 20;

    void addCommand(std::string name, std::string usage, Handler handler);
    // A fresh launch of the game with this seed, in this scene ("" for the opening one),
    // for `restart`; the driver drives the engine it gives from then on.
    using Relaunch = std::function<Engine&(uint64_t seed, const std::string& scene)>;
    void setRelaunch(Relaunch relaunch) { m_relaunch = std::move(relaunch); }
    bool canRelaunch() const { return static_cast<bool>(m_relaunch); }
    void relaunch(uint64_t seed, const std::string& scene) {
        m_engine = &m_relaunch(seed, scene);
        holdClockForNetwork();
    }

    // For command handlers.
    Engine& engine() { return *m_engine; }
    double frameTime() const { return m_frameTime; }
    void runFrames(long long count);
    // The command line being run from its argument `argIndex` to its end, as written; a
    // rest that is one "quoted" word loses its quotes.
    std::string_view lineAfterWord(size_t argIndex) const;
    void say(std::string_view line);
    void ok() { say("ok"); }
    void fail(std::string_view message);
    void usage(const std::string& command);
    void requestQuit() { m_quit = true; }
    bool quitRequested() const { return m_quit || m_engine->app().quitRequested(); }
    bool anyError() const { return m_anyError; }

    // A place where command groups keep what they need between commands.
    template <class T>
    T& state() {
        return m_engine->service<T>();
    }

private:
    // Game time runs far ahead of the wall clock here, so a download would never land
    // between two commands: each frame waits for the requests in flight instead.
    void holdClockForNetwork();
    struct Command {
        std::string usage;
        Handler handler;
    };
    Engine* m_engine;
    Relaunch m_relaunch;
    double m_frameTime;
    std::ostream& m_out;
    std::map<std::string, Command, std::less<>> m_commands;
    std::string_view m_line;           // the line being run
    std::vector<size_t> m_wordStarts;  // where each of its words starts, the command first
    bool m_anyError = false;
    bool m_quit = false;
};

// Splits a command line at blanks; "double quoted" words may hold blanks. `starts`, when
// given, receives where each word begins in `line`.
std::vector<std::string> splitCommandLine(std::string_view line, std::vector<size_t>* starts = nullptr);

// Command groups, each in a file of its own.
void addEngineCommands(HeadlessDriver& driver);
void addGameCommands(HeadlessDriver& driver);
void addScreenshotCommand(HeadlessDriver& driver);
void addAuditCommand(HeadlessDriver& driver);
void addInputCommands(HeadlessDriver& driver);
void addFieldCommands(HeadlessDriver& driver);
void addReplayCommands(HeadlessDriver& driver);
void addUntilCommand(HeadlessDriver& driver);
void addFindCommand(HeadlessDriver& driver);

} // namespace vexo
