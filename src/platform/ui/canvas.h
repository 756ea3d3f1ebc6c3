#pragma once
// The root of an interface: a rectangle of 1280 x 720 reference units whose origin is its
// lower-left corner, so a world point of the canvas is a point in reference units
// measured from the lower-left of the screen. The screen is stretched onto it: a pointer
// at screen pixel (px, py), counted from the lower-left, is the canvas point
// (px * 1280 / width, py * 720 / height).
#include <string>

#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class Engine;
class RectTransform;

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280.0f, 720.0f};

    // Among several canvases the higher order is drawn, and hit, on top; equal orders
    // follow the order of the roots.
    int sortingOrder = 0;

    void awake() override { fitToReference(); }
    // Gives the object's rectangle the reference size with its origin at the lower left.
    void fitToReference();

    static Vec2 screenToCanvas(Vec2 screenPixels, Vec2 screenSize);
    static Vec2 canvasToScreen(Vec2 canvasPoint, Vec2 screenSize);
};

// A root object with a RectTransform and a Canvas, sized at once so a scene builder can
// lay out children against it before anything wakes.
GameObject& createCanvas(Engine& engine, std::string name = "Canvas", GameObject* parent = nullptr);

} // namespace vexo
