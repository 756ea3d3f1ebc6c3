/*
 * Sends each line to up to four places in a fixed order: the kept list, stderr, the file and the
 * sinks. File lines wait in a buffer; m_unflushed marks that some do, and m_lastFlush times the
 * next write-out. The Debug functions use the current log, or stderr directly when no log lives.
 */
#include "platform/base/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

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

Log::~Log() { flush(); }

Log* Log::current() { return LiveList<Log>::newest(); }

void Log::write(LogLevel level, std::string_view line) {
    if (m_keep)
        m_kept.emplace_back(line);
    // Levels compare in the order they are declared, so an echo from Warning drops Info. The
    // length is passed because a string_view need not end in a null.
    if (m_echo && level >= m_echoFrom)
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()), line.data());
    if (m_file) {
        std::fprintf(m_file.get(), "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()), line.data());
        m_unflushed = true;
        // A crash must not take a warning, or anything before it, with it.
        if (level >= LogLevel::Warning)
            flush();
        else
            flushIfDueSlow();
    }
    m_sinks.emit(level, line);
}

Status Log::writeToFile(const std::filesystem::path& path) {
    // Empties the old file's buffer before the new one opens: with the same path, closing the old
    // stream afterwards would write its waiting lines into the fresh file.
    flush();
    m_file.reset(std::fopen(path.c_str(), "w"));
    if (!m_file)
        return Failure{"cannot write the log file " + path.string() + ": " + std::strerror(errno)};
    // The library's buffer writes by size: one write a block, not one a line.
    std::setvbuf(m_file.get(), nullptr, _IOFBF, kFileBufferBytes);
    m_lastFlush = std::chrono::steady_clock::now();
    return {};
}

void Log::flush() {
    if (m_file && m_unflushed)
        std::fflush(m_file.get());
    // The clock restarts even when nothing waited, so the interval counts from the last call.
    m_unflushed = false;
    m_lastFlush = std::chrono::steady_clock::now();
}

void Log::flushIfDueSlow() {
    if (std::chrono::steady_clock::now() - m_lastFlush >= m_flushInterval)
        flush();
}

std::vector<std::string> Log::takeLines() {
    std::vector<std::string> out;
    // The swap hands over the lines without copying them and leaves the kept list empty.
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
