/*
 * Measures steps and waits purely from the times passed in; nothing here reads the clock or
 * sleeps, so the caller does both.
 */
#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace vexo::sdl {

int FramePacer::framesPerSecond(int targetFrameRate) {
    return targetFrameRate < 1 ? kDefaultRate : std::min(targetFrameRate, kMaxRate);
}

double FramePacer::beginFrame(Clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - m_lastStart).count();
    m_lastStart = now;
    return std::clamp(seconds, 0.0, kMaxStepSeconds);
}

int FixedSteps::due(double elapsedSeconds) {
    m_owed += std::max(elapsedSeconds, 0.0);
    // The slack keeps a wall clock that ticks exactly one step from owing a hair short.
    const int steps = static_cast<int>((m_owed + 1e-9) / m_step);
    // With a step of 0.25 s, 0.6 s gives 2 steps and keeps 0.1 s.
    m_owed = std::max(m_owed - steps * m_step, 0.0);
    return steps;
}

FramePacer::Clock::duration FramePacer::waitAfterFrame(Clock::time_point now, int targetFrameRate) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        1.0 / framesPerSecond(targetFrameRate)));
    m_deadline += period;
    // At 60 fps, 10 ms late keeps the schedule and shortens the next wait; 20 ms late restarts it
    // from now.
    if (now - m_deadline > period)
        m_deadline = now;
    return std::max(m_deadline - now, Clock::duration::zero());
}

} // namespace vexo::sdl
