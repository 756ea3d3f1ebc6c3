/*
 * Turns text lines into game commands and answers on a stream. run() reads a line with a length
 * bound, execute() splits it and finds the handler by its first word, and the handler answers
 * through say(), ok() or fail(). While a handler runs, the line and its word starts are kept so
 * that lineAfterWord() can return the text as typed. One failed command does not stop the run, but
 * it decides the exit status.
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
    addAuditCommand(*this);
    addInputCommands(*this);
    addCommand("help", "help", [](HeadlessDriver& d, const Args&) {
        // The map is read when the command runs, so help also lists the groups added after it,
        // sorted by name.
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

// The setting belongs to one engine's web requests, so relaunch() has to make it again for the new
// engine.
void HeadlessDriver::holdClockForNetwork() { webRequests(*m_engine).setFrameWait(FrameWait::UntilSettled); }

void HeadlessDriver::addCommand(std::string name, std::string usage, Handler handler) {
    // A name registered twice keeps the later handler, so the order of the groups in the
    // constructor matters if names clash.
    m_commands[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

void HeadlessDriver::say(std::string_view line) {
    m_out << line << '\n';
    // Flushed per line, so that a program on the other end of a pipe gets the answer before it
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
    for (long long i = 0; i < count && !quitRequested(); ++i)
        m_engine->step(m_frameTime);
}

// Quotes count only at the start of a word and cannot be escaped. `set "a b" c` gives the words
// set, a b and c, with starts 0, 4 and 10; `x"a b"` splits at its blank.
std::vector<std::string> splitCommandLine(std::string_view line, std::vector<size_t>* starts) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // Blanks at the end of the line would otherwise add an empty last word.
        if (i >= line.size())
            break;
        if (starts)
            starts->push_back(i);
        std::string word;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // A quote that is never closed takes the rest of the line.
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
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    // splitCommandLine only appends, so the starts of the line before must go first.
    m_wordStarts.clear();
    const std::vector<std::string> words = splitCommandLine(line, &m_wordStarts);
    // A comment starts with "#" as written; a quoted "" command is a word, and empty.
    if (words.empty() || line[m_wordStarts.front()] == '#')
        return;
    m_line = line;
    auto it = m_commands.find(words.front());
    if (it == m_commands.end()) {
        fail("unknown command " + words.front());
        return;
    }
    const Args args(words.begin() + 1, words.end());
    it->second.handler(*this, args);
    m_line = {};
}

std::string_view HeadlessDriver::lineAfterWord(size_t argIndex) const {
    // Word 0 is the command, hence the +1: in `set name string a b`, argument 2 starts at "a" and
    // gives "a b". `"a" "b"` keeps its quotes, as the second quote is not the last character.
    if (argIndex + 1 >= m_wordStarts.size())
        return {};
    std::string_view rest = m_line.substr(m_wordStarts[argIndex + 1]);
    if (rest.size() >= 2 && rest.front() == '"' && rest.find('"', 1) == rest.size() - 1)
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

namespace {
enum class LineRead { Line, TooLong, End };

// getline with a bound: the rest of a line past `limit` is skipped, not kept.
LineRead readLine(std::istream& in, std::string& line, size_t limit) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    bool tooLong = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Reading from the buffer directly does not mark the stream as ended, so it is done by
            // hand. A last line without a line break still counts as a line.
            in.setstate(std::ios::eofbit);
            if (!any)
                return LineRead::End;
            break;
        }
        any = true;
        if (c == '\n')
            break;
        if (line.size() < limit)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    return tooLong ? LineRead::TooLong : LineRead::Line;
}
} // namespace

int HeadlessDriver::run(std::istream& in) {
    std::string line;
    while (!quitRequested()) {
        const LineRead read = readLine(in, line, kMaxLineBytes);
        if (read == LineRead::End)
            break;
        if (read == LineRead::TooLong)
            fail("command line longer than " + std::to_string(kMaxLineBytes) + " bytes; not run");
        else
            execute(line);
    }
    return m_anyError ? 1 : 0;
}

} // namespace vexo
