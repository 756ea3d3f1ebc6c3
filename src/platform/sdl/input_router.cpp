/*
 * Translates SDL events into calls on the engine's input service and keeps the little state needed
 * to do so: the size mapping, the fingers now down and the target of the current press. handle
 * sorts events by type; positions go from window coordinates to output pixels and then through the
 * letterbox. A press is offered to the test ad first and reaches the game only if no ad is shown.
 * setSizes must run again whenever the window or its output changes size, or positions are mapped
 * with old factors.
 */
#include "platform/sdl/input_router.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/sdl/ad_painter.h"
#include "platform/services/ad_overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/raycast.h"
#include "platform/ui/selectable.h"

namespace vexo::sdl {

std::optional<KeyCode> keyCodeFor(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    default: break;
    }
    // SDL's letter keys have consecutive codes, so SDLK_c lies 2 past SDLK_a and becomes
    // KeyCode::A + 2. This needs KeyCode to list its letters in alphabetical order without gaps.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    return std::nullopt;
}

InputRouter::InputRouter(Engine& engine) : m_engine(engine), m_input(engine.service<Input>()) {
    // Gives the input service a screen size and the mapping usable factors before the real window
    // size is known.
    setSizes(1280, 720, 1280, 720);
}

void InputRouter::setSizes(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    // At least 1, because the factors below divide by these sizes. A window 1280 wide with an
    // output 2560 wide gives a factor of 2.
    m_windowWidth = std::max(windowWidth, 1);
    m_windowHeight = std::max(windowHeight, 1);
    m_box = Letterbox(outputWidth, outputHeight);
    m_toOutputX = static_cast<float>(m_box.outputWidth()) / static_cast<float>(m_windowWidth);
    m_toOutputY = static_cast<float>(m_box.outputHeight()) / static_cast<float>(m_windowHeight);
    m_input.setScreenSize(m_box.viewportSize());
}

Vec2 InputRouter::toOutput(float windowX, float windowY) const { return {windowX * m_toOutputX, windowY * m_toOutputY}; }

void InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        m_engine.app().quit();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            m_engine.app().quit();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; their mouse copies would press twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            pointer(e.type, toOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            pointer(e.type, toOutput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(e.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(e.key);
        break;
    default:
        break;
    }
}

bool InputRouter::testAdTakes(Vec2 output) {
    TestAdOverlay* ad = shownTestAd(m_engine);
    if (!ad)
        return false;
    // A press that misses the close button is still taken, so nothing under the ad reacts to it.
    if (testAdCloseButton(m_box.canvasSize()).contains(m_box.toCanvas(output)))
        ad->close();
    return true;
}

void InputRouter::pointer(Uint32 type, Vec2 output) {
    // The same point is needed in two systems: the input service counts pixels from the viewport's
    // lower left, while the search for tap targets works in canvas units.
    const Vec2 screen = m_box.toViewportFromBelow(output);
    m_pointerCanvas = m_box.toCanvas(output);
    if (type == SDL_MOUSEBUTTONDOWN) {
        if (testAdTakes(output))
            return;
        m_input.pointerDown(screen);
        m_pointerHeld = true;
        // Remembered so that pressedButton can tell whether the pointer is still over what it
        // pressed.
        m_pressTarget = tapTargetAt(m_engine, m_pointerCanvas);
    } else if (type == SDL_MOUSEBUTTONUP) {
        // Releases always go through, so a press made before an ad appeared still ends.
        m_input.pointerUp(screen);
        m_pointerHeld = false;
        m_pressTarget = nullptr;
    } else {
        m_input.pointerMove(screen);
    }
}

void InputRouter::finger(const SDL_TouchFingerEvent& e) {
    // SDL gives finger positions as fractions of the window, 0 to 1, so they are scaled to window
    // coordinates first.
    const Vec2 output = toOutput(e.x * static_cast<float>(m_windowWidth), e.y * static_cast<float>(m_windowHeight));
    const Vec2 screen = m_box.toViewportFromBelow(output);
    if (e.type == SDL_FINGERDOWN) {
        if (testAdTakes(output))
            return;
        // The game counts fingers from 0; SDL's ids are arbitrary 64-bit numbers.
        int id = 0;
        // Takes the lowest number not in use: with fingers 0 and 1 down, lifting 0 lets the next
        // finger be 0 again.
        while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& f) { return f.second == id; }))
            ++id;
        m_fingers[e.fingerId] = id;
        m_input.touchBegan(id, screen);
        return;
    }
    auto it = m_fingers.find(e.fingerId);
    if (it == m_fingers.end())
        return; // a finger that began on the test ad
    if (e.type == SDL_FINGERMOTION) {
        m_input.touchMoved(it->second, screen);
    } else {
        m_input.touchEnded(it->second, screen);
        m_fingers.erase(it);
    }
}

void InputRouter::key(const SDL_KeyboardEvent& e) {
    // A held key sends repeated key-down events; only the first counts as a press.
    if (e.repeat)
        return;
    const std::optional<KeyCode> code = keyCodeFor(e.keysym.sym);
    if (!code)
        return;
    if (e.type == SDL_KEYDOWN) {
        if (isFrontEndKey(*code) && onFrontEndKey)
            onFrontEndKey(*code);
        // The press goes on to the game even after the front end's handler has run.
        m_input.pressKey(*code);
    } else {
        m_input.releaseKey(*code);
    }
}

const Button* InputRouter::pressedButton() const {
    if (!m_pointerHeld || !m_pressTarget)
        return nullptr;
    // Searches again at the latest pointer position, so sliding off the button drops the pressed
    // look and sliding back restores it. A target that is not a Button gives null from the cast.
    if (tapTargetAt(m_engine, m_pointerCanvas) != m_pressTarget.get())
        return nullptr;
    return dynamic_cast<const Button*>(m_pressTarget.get());
}

} // namespace vexo::sdl
