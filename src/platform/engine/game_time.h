#pragma once
// The engine's clocks. Game time is kept in double: summing float frame steps drifts
// across the wake times of timers.
namespace vexo {

struct GameTime {
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // real seconds since start, paused or not
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    long long frameCount = 0;
};

} // namespace vexo
