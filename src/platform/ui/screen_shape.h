#pragma once
// The shape of the screen the canvases are shown on. A canvas keeps the reference height
// of 720 units and is as wide as the screen's shape makes it, from 960 (4:3) to 1680
// (21:9), so a widget anchored to an edge stays on that edge at every shape. A screen
// wider or narrower than that range shows the canvas at the nearest shape, with bars.
#include "platform/base/math.h"

namespace vexo {

class Engine;

class ScreenShape {
public:
    static constexpr float kHeight = 720.0f;
    static constexpr float kMinWidth = 960.0f;  // 4:3
    static constexpr float kMaxWidth = 1680.0f; // 21:9
    static constexpr Vec2 kDefaultPixels{1280.0f, 720.0f};

    explicit ScreenShape(Engine& engine) : m_engine(engine) {}

    // The canvas size for a screen of `pixels`; the default shape's for a size that is not
    // positive.
    static Vec2 canvasSizeFor(Vec2 pixels);
    // A point of a screen of `screenSize` pixels (from its lower left) on the canvas that
    // fills it, and back.
    static Vec2 screenToCanvas(Vec2 screenPixels, Vec2 screenSize);
    static Vec2 canvasToScreen(Vec2 canvasPoint, Vec2 screenSize);

    Vec2 pixels() const { return m_pixels; }
    Vec2 canvasSize() const { return canvasSizeFor(m_pixels); }
    // A new screen size refits every root canvas at once; a size that is not positive is
    // refused with a log line.
    void setPixels(Vec2 pixels);

private:
    Engine& m_engine;
    Vec2 m_pixels = kDefaultPixels;
};

} // namespace vexo
