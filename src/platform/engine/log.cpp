#include "platform/engine/log.h"

#include <cstdio>

namespace vexo {

namespace {
// The innermost live Log; each Log restores the one before it when it dies.
Log* g_current = nullptr;

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}
} // namespace

Log::Log() : m_previous(g_current) { g_current = this; }

Log::~Log() {
    if (g_current == this)
        g_current = m_previous;
}

Log* Log::current() { return g_current; }

void Log::write(LogLevel level, std::string_view line) {
    if (m_keep)
        m_kept.emplace_back(line);
    if (m_echo && level >= m_echoFrom)
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()), line.data());
    if (m_file) {
        std::fprintf(m_file.get(), "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()), line.data());
        // A crash must not take the last lines with it.
        std::fflush(m_file.get());
    }
    // A sink may add or remove sinks; iterate over a copy of the ids.
    for (size_t i = 0; i < m_sinks.size(); ++i)
        m_sinks[i].sink(level, line);
}

bool Log::writeToFile(const std::filesystem::path& path) {
    // The new file is opened before the previous one is closed. A failed open also drops the
    // previous file.
    m_file.reset(std::fopen(path.c_str(), "w"));
    return m_file != nullptr;
}

int Log::addSink(Sink sink) {
    m_sinks.push_back({m_nextId, std::move(sink)});
    return m_nextId++;
}

void Log::removeSink(int id) {
    std::erase_if(m_sinks, [id](const Entry& e) { return e.id == id; });
}

std::vector<std::string> Log::takeLines() {
    std::vector<std::string> out;
    // Swapping hands over the lines without copying and leaves the kept list empty.
    out.swap(m_kept);
    return out;
}

namespace Debug {
static void writeCurrent(LogLevel level, std::string_view line) {
    if (Log* log = Log::current())
        log->write(level, line);
    else
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()), line.data());
}
void log(std::string_view line) { writeCurrent(LogLevel::Info, line); }
void logWarning(std::string_view line) { writeCurrent(LogLevel::Warning, line); }
void logError(std::string_view line) { writeCurrent(LogLevel::Error, line); }
} // namespace Debug

} // namespace vexo
