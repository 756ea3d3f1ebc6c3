#pragma once
// The root of an interface: a rectangle 720 units high and as wide as the screen's shape
// (ScreenShape), whose origin is its lower-left corner, so a world point of the canvas is
// a point in canvas units measured from the lower-left of the screen. The canvas fills
// the screen: a pointer at screen pixel (px, py), counted from the lower left, is the
// canvas point (px, py) * 720 / screen height.
#include <string>

#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class Engine;
class RectTransform;

class Canvas : public Component {
public:
    // The width layouts are made for: the canvas of a 16:9 screen.
    static constexpr float kLayoutWidth = 1280.0f;

    // Among several canvases the higher order is drawn, and hit, on top; equal orders
    // follow the order of the roots.
    int sortingOrder = 0;

    void awake() override { fit(); }
    // Gives the object's rectangle the size of the engine's screen shape, with its origin
    // at the lower left.
    void fit();
};

// A root object with a RectTransform and a Canvas, sized at once so a scene builder can
// lay out children against it before anything wakes.
GameObject& createCanvas(Engine& engine, std::string name = "Canvas", GameObject* parent = nullptr);

} // namespace vexo
