#pragma once
// The window's debug view. F1 shows frame time, scene, time scale and what the front end
// adds (the game's screen, pending notifications); F2 runs the game at x1, x4 or x16 by
// stepping the engine that many times a frame, which leaves the game's own time scale alone.
#include <array>
#include <string>
#include <vector>

#include "platform/sdl/letterbox.h"

namespace vexo {
class Engine;
}

namespace vexo::sdl {

class CanvasPainter;

class DebugOverlay {
public:
    static constexpr std::array<int, 3> kSpeeds = {1, 4, 16};

    void toggle() { m_visible = !m_visible; }
    bool visible() const { return m_visible; }
    void cycleSpeed() { m_speedIndex = (m_speedIndex + 1) % kSpeeds.size(); }
    // Engine steps per window frame.
    int speed() const { return kSpeeds[m_speedIndex]; }

    // The real length of the last frame and the part of it spent stepping and drawing.
    void noteFrame(double frameSeconds, double workSeconds);

    std::vector<std::string> lines(Engine& engine, int framesPerSecond) const;
    // The panel when visible; the speed badge whenever the speed is not x1.
    void paint(CanvasPainter& painter, const Letterbox& box, const std::vector<std::string>& lines) const;

private:
    bool m_visible = false;
    size_t m_speedIndex = 0;
    double m_frameMs = 0.0;
    double m_workMs = 0.0;
};

} // namespace vexo::sdl
