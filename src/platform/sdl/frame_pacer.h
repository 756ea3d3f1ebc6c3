#pragma once
// Paces the window's frames at the engine's target frame rate. Each frame has a deadline
// one period after the last; a frame that overruns by more than a period drops the missed
// deadlines instead of racing to catch up.
#include <chrono>

namespace vexo::sdl {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The front end's own rate when the engine leaves it open (-1, or anything below 1).
    static constexpr int kDefaultRate = 60;
    static constexpr int kMaxRate = 1000;
    // The longest step handed to the engine: after a stall (a dragged window, a debugger)
    // the game goes on where it was rather than jumping ahead.
    static constexpr double kMaxStepSeconds = 0.1;

    static int framesPerSecond(int targetFrameRate);

    explicit FramePacer(Clock::time_point start) : m_lastStart(start), m_deadline(start) {}

    // The real seconds since the previous frame began, for engine.step.
    double beginFrame(Clock::time_point now);
    // After a frame's work: how long to wait before the next one begins.
    Clock::duration waitAfterFrame(Clock::time_point now, int targetFrameRate);

private:
    Clock::time_point m_lastStart;
    Clock::time_point m_deadline;
};

// Whole fixed steps owed as the wall clock moves on; the rest waits for the next frame.
class FixedSteps {
public:
    explicit FixedSteps(double step) : m_step(step > 0.0 ? step : 1.0 / 30.0) {}
    int due(double elapsedSeconds);

private:
    double m_step;
    double m_owed = 0.0;
};

} // namespace vexo::sdl
