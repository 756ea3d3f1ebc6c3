/*
 * Queues raw events as they are fed and turns them into one frame's key, pointer and touch state
 * when the engine's input phase runs latch(). That step first clears what lasts one frame, then
 * applies the queue in order; an event that has to wait stops it, and the rest stay queued behind
 * that one. Mouse and fingers share one press path: a press records the widget under it, moves
 * drag a slider, and a release over the same widget acts on it. Clicks asked for through click()
 * run last, after the events.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/raycast.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_shape.h"
#include "platform/ui/slider.h"

namespace vexo {

Input::Input(Engine& engine) : m_engine(engine) {
    m_hook = engine.phase(FramePhase::Input).connectScoped([this] { latch(); });
}

// --- feeding ---------------------------------------------------------------------------

void Input::pressKey(KeyCode key) { queue({EventKind::KeyDown, key, 0, {}}); }
void Input::releaseKey(KeyCode key) { queue({EventKind::KeyUp, key, 0, {}}); }

bool Input::acceptPosition(Vec2 p) const {
    if (std::isfinite(p.x) && std::isfinite(p.y))
        return true;
    Debug::logWarning("Input: dropped a pointer position that is not a finite number");
    return false;
}

void Input::pointerDown(Vec2 p) {
    if (acceptPosition(p))
        queue({EventKind::PointerDown, {}, kMouse, p});
}
void Input::pointerUp(Vec2 p) {
    if (acceptPosition(p))
        queue({EventKind::PointerUp, {}, kMouse, p});
}
void Input::pointerMove(Vec2 p) {
    if (acceptPosition(p))
        queue({EventKind::PointerMove, {}, kMouse, p});
}
void Input::touchBegan(int fingerId, Vec2 p) {
    // -1 stands for the mouse in the shared press list, so a negative finger id could replace or
    // end the mouse's press.
    if (fingerId >= 0 && acceptPosition(p))
        queue({EventKind::TouchBegan, {}, fingerId, p});
}
void Input::touchMoved(int fingerId, Vec2 p) {
    if (fingerId >= 0 && acceptPosition(p))
        queue({EventKind::TouchMoved, {}, fingerId, p});
}
void Input::touchEnded(int fingerId, Vec2 p) {
    if (fingerId >= 0 && acceptPosition(p))
        queue({EventKind::TouchEnded, {}, fingerId, p});
}

void Input::setScreenSize(Vec2 pixels) { m_engine.service<ScreenShape>().setPixels(pixels); }

Vec2 Input::screenSize() const { return m_engine.service<ScreenShape>().pixels(); }

void Input::click(Button& button) { m_clicks.emplace_back(button); }

// --- reading ---------------------------------------------------------------------------

Vec2 Input::toCanvas(Vec2 screenPosition) const { return ScreenShape::screenToCanvas(screenPosition, screenSize()); }

Vec2 Input::pointerCanvasPosition() const { return toCanvas(m_pointer); }

const Touch* Input::touch(int fingerId) const {
    for (const Touch& t : m_touches)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

Touch* Input::findTouch(int fingerId) {
    // The object is not const here, so casting const away is allowed. The pointer lasts only until
    // m_touches next grows or shrinks.
    return const_cast<Touch*>(std::as_const(*this).touch(fingerId));
}

// --- the input phase -------------------------------------------------------------------

void Input::latch() {
    for (KeyState& k : m_keys)
        k.down = k.up = false;
    m_pointerPressed = m_pointerReleased = false;
    // Ended touches stayed for a frame so that it could read them; removing them before new events
    // lets the same finger begin again.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    m_touchesBegunThisFrame.clear();

    // Listeners run below may feed new events; those wait for the next frame.
    std::vector<RawEvent> events;
    events.swap(m_queue);
    size_t applied = 0;
    while (applied < events.size() && apply(events[applied])) {
        if (onApplied)
            onApplied(events[applied]);
        ++applied;
    }
    // Held-back events go ahead of those that listeners queued meanwhile, because they were fed
    // first. If the third of five must wait, applied is 2 and the third to fifth return here.
    m_queue.insert(m_queue.begin(), events.begin() + static_cast<std::ptrdiff_t>(applied), events.end());

    std::vector<Ref<Button>> clicks;
    // Swapped out so that a click() made by a listener waits for the next frame. Each Ref is
    // tested at its turn, since an earlier click's listener may have destroyed the button.
    clicks.swap(m_clicks);
    for (const Ref<Button>& b : clicks)
        if (b)
            b->press();
}

bool Input::apply(const RawEvent& e) {
    switch (e.kind) {
    case EventKind::KeyDown: {
        KeyState& key = m_keys[index(e.key)];
        // Repeated downs of a held key do not set down again. A down and an up in one frame leave
        // both flags true and held false.
        if (!key.held)
            key.down = key.held = true;
        return true;
    }
    case EventKind::KeyUp: {
        KeyState& key = m_keys[index(e.key)];
        if (key.held) {
            key.held = false;
            key.up = true;
        }
        return true;
    }
    case EventKind::PointerDown:
        m_pointer = e.position;
        if (!m_pointerHeld) {
            m_pointerHeld = m_pointerPressed = true;
            pressAt(kMouse, e.position);
        }
        return true;
    case EventKind::PointerMove:
        m_pointer = e.position;
        dragAt(kMouse, e.position);
        return true;
    case EventKind::PointerUp:
        m_pointer = e.position;
        if (m_pointerHeld) {
            m_pointerHeld = false;
            m_pointerReleased = true;
            releaseAt(kMouse, e.position);
        }
        return true;
    default:
        return applyTouch(e);
    }
}

bool Input::applyTouch(const RawEvent& e) {
    Touch* t = findTouch(e.finger);
    const bool begunNow = std::ranges::find(m_touchesBegunThisFrame, e.finger) != m_touchesBegunThisFrame.end();
    switch (e.kind) {
    case EventKind::TouchBegan:
        // A second Began for a finger that is down is dropped; a finger lifted this frame
        // touches again in the next.
        if (t)
            return t->phase != TouchPhase::Ended;
        m_touches.push_back({e.finger, TouchPhase::Began, e.position, {}});
        m_touchesBegunThisFrame.push_back(e.finger);
        // Touches share the pointer position but leave the held, pressed and released flags to the
        // mouse events.
        m_pointer = e.position;
        pressAt(e.finger, e.position);
        return true;
    case EventKind::TouchMoved:
        if (!t || t->phase == TouchPhase::Ended)
            return true;
        // Moves add up over the frame: x going from 10 to 14 to 20 gives 4 + 6 = 10.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        if (!begunNow)
            t->phase = TouchPhase::Moved;
        m_pointer = e.position;
        dragAt(e.finger, e.position);
        return true;
    case EventKind::TouchEnded:
        if (!t || t->phase == TouchPhase::Ended)
            return true;
        // Every touch shows its Began phase for one frame; a quick tap ends in the next.
        if (begunNow)
            return false;
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Ended;
        m_pointer = e.position;
        releaseAt(e.finger, e.position);
        return true;
    default:
        return true;
    }
}

// --- taps ------------------------------------------------------------------------------

void Input::pressAt(int pointer, Vec2 screenPosition) {
    std::erase_if(m_presses, [pointer](const Press& p) { return p.pointer == pointer; });
    Selectable* target = tapTargetAt(m_engine, toCanvas(screenPosition));
    if (!target)
        return;
    m_presses.push_back({pointer, Ref<Selectable>(target)});
    // A press on a slider sets its value at once, before any move.
    dragAt(pointer, screenPosition);
}

// Follows the widget recorded at the press, so a slider keeps moving after the pointer has left
// it.
void Input::dragAt(int pointer, Vec2 screenPosition) {
    for (const Press& p : m_presses) {
        if (p.pointer != pointer || !p.target)
            continue;
        auto* slider = dynamic_cast<Slider*>(p.target.get());
        if (!slider || !slider->isInteractable())
            return;
        if (RectTransform* rt = rectTransformOf(slider->gameObject())) {
            const Rect r = rt->worldRect();
            // A zero width would divide by zero. With the left edge at 100 and a width of 200,
            // canvas x 150 gives 0.25; positions past the ends are passed on unclamped, below 0 or
            // above 1.
            if (r.width > 0.0f)
                slider->setNormalizedValue((toCanvas(screenPosition).x - r.x) / r.width);
        }
        return;
    }
}

void Input::releaseAt(int pointer, Vec2 screenPosition) {
    Ref<Selectable> pressed;
    for (const Press& p : m_presses)
        if (p.pointer == pointer)
            pressed = p.target;
    // The press ends wherever the release lands, and before listeners run; pressing one widget and
    // releasing over another clicks neither.
    std::erase_if(m_presses, [pointer](const Press& p) { return p.pointer == pointer; });
    if (!pressed || tapTargetAt(m_engine, toCanvas(screenPosition)) != pressed.get())
        return;
    // A slider matches neither cast, having taken its value while dragged. A dropdown wraps round:
    // with 3 options, value 2 gives (2 + 1) % 3 = 0.
    if (auto* button = dynamic_cast<Button*>(pressed.get())) {
        if (onTapClick && button->isInteractable())
            onTapClick(*button);
        button->press();
    } else if (auto* dropdown = dynamic_cast<Dropdown*>(pressed.get())) {
        // Without a drawn list to pick from, a tap steps to the next option.
        if (dropdown->isInteractable() && !dropdown->options.empty())
            dropdown->setValue((dropdown->value() + 1) % static_cast<int>(dropdown->options.size()));
    }
}

} // namespace vexo
