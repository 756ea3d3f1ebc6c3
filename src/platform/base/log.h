#pragma once
// Debug log with levels and capturable sinks. Each Engine owns one Log and makes it
// current while it lives; code without an engine at hand writes through Debug::log.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/live_list.h"
#include "platform/base/result.h"
#include "platform/base/signal.h"

namespace vexo {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void write(LogLevel level, std::string_view line);

    // Every line written, after it is kept and echoed.
    Signal<LogLevel, std::string_view>& sinks() { return m_sinks; }

    // Every line is also kept until taken, so tests and the driver can read what was written.
    std::vector<std::string> takeLines();
    const std::vector<std::string>& lines() const { return m_kept; }
    void setKeepLines(bool keep) { m_keep = keep; }
    // Mirrors every line to stderr (the window and the default driver do; tests do not).
    void setEcho(bool echo) { m_echo = echo; }
    // The least level the echo shows; every level by default.
    void setEchoFrom(LogLevel least) { m_echoFrom = least; }
    // Also writes every later line to `path`, replacing what was there. Fails, naming the
    // file and the reason, when it cannot be opened; the log goes on without it. Lines
    // reach the file in blocks: when the buffer fills, when `flushInterval` has passed
    // since the last write-out (checked as lines come and by flushIfDue), and at once with
    // every warning or error, so a crash leaves every line up to its last warning. The rest
    // goes when the log ends.
    Status writeToFile(const std::filesystem::path& path);
    static constexpr size_t kFileBufferBytes = 64 * 1024;
    void setFlushInterval(std::chrono::steady_clock::duration interval) { m_flushInterval = interval; }
    // Writes out what waits when the interval has passed; the engine calls it every frame.
    void flushIfDue() {
        if (m_unflushed)
            flushIfDueSlow();
    }
    void flush();

    // The log that Debug::log writes to, the newest live one; nullptr when none lives.
    static Log* current();
    // Makes this log current again until a newer one is made.
    void makeCurrent() { m_live.makeNewest(); }

private:
    Signal<LogLevel, std::string_view> m_sinks;
    std::vector<std::string> m_kept;
    bool m_keep = true;
    bool m_echo = false;
    LiveList<Log>::Link m_live{*this};
    LogLevel m_echoFrom = LogLevel::Info;
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> m_file;
    bool m_unflushed = false;
    std::chrono::steady_clock::duration m_flushInterval = std::chrono::seconds(1);
    std::chrono::steady_clock::time_point m_lastFlush;
    void flushIfDueSlow();
};

namespace Debug {
void log(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);
} // namespace Debug

} // namespace vexo
