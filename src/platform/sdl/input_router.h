#pragma once
// Turns the window's SDL events into the engine's input: mouse and fingers into the
// pointer and touches (mapped through the letterbox), keys into keys (Escape is the back
// key), closing the window into quit. While a test ad covers the screen, pointer presses
// go to its close button and nothing below.
#include <functional>
#include <map>

#include <SDL2/SDL.h>

#include "platform/base/object.h"
#include "platform/input/key_code.h"
#include "platform/sdl/letterbox.h"

namespace vexo {
class Button;
class Engine;
class Input;
class Selectable;
} // namespace vexo

namespace vexo::sdl {

// The keys the game knows; nullopt for others. The Android back key is Escape.
std::optional<KeyCode> keyCodeFor(SDL_Keycode key);

class InputRouter {
public:
    explicit InputRouter(Engine& engine);

    // Event positions are window coordinates; drawing is in output pixels. They differ on
    // high-density screens.
    void setSizes(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    const Letterbox& letterbox() const { return m_box; }

    void handle(const SDL_Event& event);
    // Keys the front end keeps for itself (F1, F2, F3), seen before the game gets them.
    std::function<void(KeyCode)> onFrontEndKey;

    // The button under a held pointer that was pressed on it, for the pressed look.
    const Button* pressedButton() const;

private:
    Vec2 toOutput(float windowX, float windowY) const;
    void pointer(Uint32 type, Vec2 output);
    void finger(const SDL_TouchFingerEvent& e);
    void key(const SDL_KeyboardEvent& e);
    bool testAdTakes(Vec2 output);

    Engine& m_engine;
    Input& m_input;
    Letterbox m_box;
    float m_toOutputX = 1.0f;
    float m_toOutputY = 1.0f;
    int m_windowWidth = 1280;
    int m_windowHeight = 720;
    std::map<SDL_FingerID, int> m_fingers;
    Ref<Selectable> m_pressTarget;
    bool m_pointerHeld = false;
    Vec2 m_pointerCanvas;
};

} // namespace vexo::sdl
