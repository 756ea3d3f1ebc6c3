#pragma once
// The wall clock every daily feature reads. Tests and the driver move it with an offset.
#include <chrono>
#include <functional>

namespace vexo {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint now() const { return (m_follow ? m_start + sinceStart() : std::chrono::system_clock::now()) + m_offset; }
    std::chrono::seconds offset() const { return std::chrono::duration_cast<std::chrono::seconds>(m_offset); }
    void setOffset(std::chrono::system_clock::duration offset) { m_offset = offset; }
    void advance(std::chrono::system_clock::duration by) { m_offset += by; }

    // From now on the clock reads `start` plus the seconds `elapsed` gives (a headless run's
    // unscaled game time) instead of the system clock, so the same script gives the same
    // moments in every run. The offset still applies.
    void follow(TimePoint start, std::function<double()> elapsed) {
        m_start = start;
        m_follow = std::move(elapsed);
    }

    // Seconds east of UTC that local time is at `at` (daylight saving included).
    static long localOffsetSeconds(TimePoint at);

private:
    std::chrono::system_clock::duration sinceStart() const {
        return std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(m_follow()));
    }

    std::chrono::system_clock::duration m_offset{0};
    TimePoint m_start{};
    std::function<double()> m_follow;
};

} // namespace vexo
