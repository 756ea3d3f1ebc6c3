#pragma once
// Plays an engine in a desktop window: the given size to begin with and resizable, the
// canvas taking the window's shape, drawn at the engine's target frame rate and stepped in fixed game
// frames, sound through
// SDL_mixer and web addresses opened with xdg-open.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/key_code.h"

namespace vexo {
class Engine;
}

namespace vexo::sdl {

struct WindowOptions {
    std::string title = "Vexo";
    int width = 1280;
    int height = 720;
    // More lines for the F1 debug view, asked for each frame it is shown.
    std::function<std::vector<std::string>()> debugLines;
    // The game's fixed step: the window runs whole steps of it as the wall clock moves on,
    // as a headless run does, so the same input on the same frames plays the same game.
    double frameTime = 1.0 / 30.0;
    // The front-end keys the window does not use itself (F3, F4).
    std::function<void(KeyCode)> frontEndKey;
};

// The exit status when no window can be opened; scripts fall back on the headless driver.
inline constexpr int kNoWindowStatus = 3;

// Runs until the game quits or the window is closed, then returns 0. Without a window it
// says on standard error how else to play and returns kNoWindowStatus.
int runWindow(Engine& engine, const WindowOptions& options = {});

} // namespace vexo::sdl
