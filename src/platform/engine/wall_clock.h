#pragma once
// The wall clock every daily feature reads. Tests and the driver move it with an offset.
#include <chrono>
#include <functional>

namespace vexo {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    // The offset stays this close to the real time, far inside the clock's range
    // (nanoseconds since 1970 reach to 2262).
    static constexpr int kMaxOffsetYears = 100;
    static constexpr Duration kMaxOffset = std::chrono::hours(24 * 36525 * kMaxOffsetYears / 100);

    TimePoint now() const { return (m_follow ? m_start + sinceStart() : std::chrono::system_clock::now()) + m_offset; }
    std::chrono::seconds offset() const { return std::chrono::duration_cast<std::chrono::seconds>(m_offset); }
    // Both refuse (false, the offset unchanged) an offset beyond kMaxOffset either way.
    bool setOffset(Duration offset);
    bool advance(Duration by);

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

    Duration m_offset{0};
    TimePoint m_start{};
    std::function<double()> m_follow;
};

} // namespace vexo
