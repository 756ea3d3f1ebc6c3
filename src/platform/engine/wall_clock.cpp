/*
 * Keeps the clock's offset within kMaxOffset either way and finds how far local time is from UTC.
 */
#include "platform/engine/wall_clock.h"

#include <ctime>

namespace vexo {

bool WallClock::setOffset(Duration offset) {
    if (offset > kMaxOffset || offset < -kMaxOffset)
        return false;
    m_offset = offset;
    return true;
}

bool WallClock::advance(Duration by) {
    // Compared before adding, so that the sum cannot overflow.
    if (by > kMaxOffset - m_offset || by < -kMaxOffset - m_offset)
        return false;
    m_offset += by;
    return true;
}

long WallClock::localOffsetSeconds(TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // A null result means the time could not be converted; the answer is then 0, as for UTC.
    if (!localtime_r(&t, &local))
        return 0;
    return local.tm_gmtoff;
}

} // namespace vexo
