#include "platform/base/log.h"

#include <cstdio>

namespace vexo {

namespace {
const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}
} // namespace

Log::Log() = default;

Log::~Log() = default;

Log* Log::current() { return LiveList<Log>::newest(); }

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
    m_sinks.emit(level, line);
}

bool Log::writeToFile(const std::filesystem::path& path) {
    m_file.reset(std::fopen(path.c_str(), "w"));
    return m_file != nullptr;
}

std::vector<std::string> Log::takeLines() {
    std::vector<std::string> out;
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
