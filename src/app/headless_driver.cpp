/*
 * Splits each input line into words, looks the first one up in a map of commands and hands the
 * rest to its handler, which answers through say, ok and fail. The constructor fills the map from
 * the command groups; adding a name again replaces its handler. A failure does not stop the run,
 * but it sets a flag that makes the exit status 1. The engine is held by pointer because a
 * relaunch swaps it under the same driver.
 */
#include "app/headless_driver.h"

#include <istream>
#include <ostream>

#include "platform/net/web_service.h"

namespace vexo {

HeadlessDriver::HeadlessDriver(Engine& engine, double frameTime, std::ostream& out)
    : m_engine(&engine), m_frameTime(frameTime), m_out(out) {
    addEngineCommands(*this);
    addGameCommands(*this);
    addScreenshotCommand(*this);
    addInputCommands(*this);
    addCommand("help", "help", [](HeadlessDriver& d, const Args&) {
        for (const auto& entry : d.m_commands)
            d.say(entry.second.usage);
        d.ok();
    });
    holdClockForNetwork();
    addFieldCommands(*this);
    addUntilCommand(*this);
    addFindCommand(*this);
    addReplayCommands(*this);
}

// The setting belongs to one engine's web requests, so relaunch has to call this again for the new
// engine.
void HeadlessDriver::holdClockForNetwork() { webRequests(*m_engine).setFrameWait(FrameWait::UntilSettled); }

void HeadlessDriver::addCommand(std::string name, std::string usage, Handler handler) {
    m_commands[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

void HeadlessDriver::say(std::string_view line) {
    m_out << line << '\n';
    // Flushed line by line so that a program on the other end of a pipe sees the answer before it
    // sends its next command.
    m_out.flush();
}

void HeadlessDriver::fail(std::string_view message) {
    m_anyError = true;
    say("error: " + std::string(message));
}

void HeadlessDriver::usage(const std::string& command) {
    auto it = m_commands.find(command);
    fail("usage: " + (it == m_commands.end() ? command : it->second.usage));
}

void HeadlessDriver::runFrames(long long count) {
    // Quit is tested before each step: if the third frame of ten asks to quit, the other seven are
    // not run.
    for (long long i = 0; i < count && !quitRequested(); ++i)
        m_engine->step(m_frameTime);
}

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size())
            break;
        std::string word;
        // A quote counts just at the start of a word: "a b" is one word, but x"a b" splits into
        // x"a and b". An unclosed quote runs to the end of the line, and an empty pair gives an
        // empty word.
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            const size_t end = close == std::string_view::npos ? line.size() : close;
            word = line.substr(i + 1, end - i - 1);
            i = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            const size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                ++i;
            word = line.substr(start, i - start);
        }
        words.push_back(std::move(word));
    }
    return words;
}

void HeadlessDriver::execute(std::string_view line) {
    // getline leaves the carriage return of a script with Windows line ends, which would otherwise
    // stick to the last word.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    const std::vector<std::string> words = splitCommandLine(line);
    if (words.empty() || words.front().front() == '#')
        return;
    auto it = m_commands.find(words.front());
    if (it == m_commands.end()) {
        fail("unknown command " + words.front());
        return;
    }
    const Args args(words.begin() + 1, words.end());
    it->second.handler(*this, args);
}

int HeadlessDriver::run(std::istream& in) {
    std::string line;
    // Quit is tested before reading, so the lines after it stay unread.
    while (!quitRequested() && std::getline(in, line))
        execute(line);
    return m_anyError ? 1 : 0;
}

} // namespace vexo
