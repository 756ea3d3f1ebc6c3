#include "platform/engine/wall_clock.h"

#include <ctime>

namespace vexo {

long WallClock::localOffsetSeconds(TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return 0;
    return local.tm_gmtoff;
}

} // namespace vexo
