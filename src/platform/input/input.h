#pragma once
// Keys, touches and the pointer, as one frame sees them. Front ends (the window, the
// headless driver) feed raw events at any time; the service latches them in the engine's
// input phase, so a key is "down" in exactly one frame and every component of that frame
// sees the same state. Taps go to the widget under them (platform/ui/raycast.h): a press
// and a release on the same widget click it, in the input phase of the frame that
// latches the release.
//
//   Input& input = engine.service<Input>();
//   input.pressKey(KeyCode::Escape);           // front end
//   if (input.getKeyDown(KeyCode::Escape)) ... // game, next frame
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/object.h"
#include "platform/base/signal.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"

namespace vexo {

class Engine;
class Button;
class Selectable;

class Input {
public:
    explicit Input(Engine& engine);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // --- fed by front ends; seen from the next input phase on ---------------------------
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    // The mouse, or a single-pointer front end. Positions are screen pixels from the
    // lower-left corner; a position that is not finite is dropped with a log line.
    void pointerDown(Vec2 screenPosition);
    void pointerUp(Vec2 screenPosition);
    void pointerMove(Vec2 screenPosition);
    void touchBegan(int fingerId, Vec2 screenPosition);
    void touchMoved(int fingerId, Vec2 screenPosition);
    void touchEnded(int fingerId, Vec2 screenPosition);
    // Pixels of the screen that maps onto the canvas; the reference size until told.
    void setScreenSize(Vec2 pixels);
    // Clicks `button` as a tap would, in the next input phase (skipped if it is gone or
    // not interactable by then).
    void click(Button& button);

    // --- this frame ---------------------------------------------------------------------
    bool getKeyDown(KeyCode key) const { return m_keys[index(key)].down; }
    bool getKeyUp(KeyCode key) const { return m_keys[index(key)].up; }
    bool getKey(KeyCode key) const { return m_keys[index(key)].held; }

    // The last mouse or touch position.
    Vec2 pointerPosition() const { return m_pointer; }
    Vec2 pointerCanvasPosition() const;
    bool pointerPressedThisFrame() const { return m_pointerPressed; }
    bool pointerReleasedThisFrame() const { return m_pointerReleased; }
    bool pointerHeld() const { return m_pointerHeld; }

    const std::vector<Touch>& touches() const { return m_touches; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch* touch(int fingerId) const;

    Vec2 screenSize() const;
    Vec2 toCanvas(Vec2 screenPosition) const;

    // --- what the input phase takes in, for a recorder ---------------------------------
    enum class EventKind { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove, TouchBegan, TouchMoved, TouchEnded };
    struct RawEvent {
        EventKind kind;
        KeyCode key = KeyCode::Escape;
        int finger = 0; // the mouse is -1
        Vec2 position;
    };
    // Each event as the input phase applies it; fed again before the same frame, it has
    // the same effect.
    std::function<void(const RawEvent&)> onApplied;
    // A button that a tap is about to click, heard before its listeners run and before
    // the release that clicks it reaches onApplied.
    std::function<void(const Button&)> onTapClick;

private:
    struct KeyState {
        bool down = false;
        bool up = false;
        bool held = false;
    };
    // A press on a widget, waiting for its release.
    struct Press {
        int pointer; // the mouse is -1, fingers their ids
        Ref<Selectable> target;
    };
    static constexpr int kMouse = -1;

    static size_t index(KeyCode key) { return static_cast<size_t>(key); }
    bool acceptPosition(Vec2 p) const;
    void queue(RawEvent e) { m_queue.push_back(e); }
    void latch();
    // Returns false when the event must wait for the next frame.
    bool apply(const RawEvent& e);
    bool applyTouch(const RawEvent& e);
    void pressAt(int pointer, Vec2 screenPosition);
    void dragAt(int pointer, Vec2 screenPosition);
    void releaseAt(int pointer, Vec2 screenPosition);
    Touch* findTouch(int fingerId);

    Engine& m_engine;
    ScopedConnection m_hook; // this service's part of every frame
    std::vector<RawEvent> m_queue;
    std::vector<Ref<Button>> m_clicks;
    KeyState m_keys[kKeyCodeCount];
    std::vector<Touch> m_touches;
    std::vector<int> m_touchesBegunThisFrame;
    std::vector<Press> m_presses;
    Vec2 m_pointer;
    bool m_pointerPressed = false;
    bool m_pointerReleased = false;
    bool m_pointerHeld = false;
};

} // namespace vexo
