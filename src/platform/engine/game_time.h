#pragma once
// The engine's clocks. Game time is kept in double: summing float frame steps drifts
// across the wake times of timers.
namespace vexo {

// Frame steps such as 1/30 or 0.1 s are not exact in binary, so "due at 1.0 s" is compared
// with this much slack; otherwise ten steps of 0.1 s would end just short of 1.0.
inline constexpr double kTimeSlack = 1e-7;

struct GameTime {
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // real seconds since start, paused or not
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    long long frameCount = 0;
};

} // namespace vexo
