#pragma once
// The wall clock every daily feature reads. Tests and the driver move it with an offset.
#include <chrono>

namespace vexo {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint now() const { return std::chrono::system_clock::now() + m_offset; }
    std::chrono::seconds offset() const { return std::chrono::duration_cast<std::chrono::seconds>(m_offset); }
    void setOffset(std::chrono::system_clock::duration offset) { m_offset = offset; }
    void advance(std::chrono::system_clock::duration by) { m_offset += by; }

    // Seconds east of UTC that local time is at `at` (daylight saving included).
    static long localOffsetSeconds(TimePoint at);

private:
    std::chrono::system_clock::duration m_offset{0};
};

} // namespace vexo
