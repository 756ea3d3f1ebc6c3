#pragma once
// Plays an engine in a desktop window: 1280 x 720 to begin with and resizable, the canvas
// letterboxed into it, frames paced at the engine's target frame rate, sound through
// SDL_mixer and web addresses opened with xdg-open.
#include <functional>
#include <string>
#include <vector>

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
};

// Runs until the game quits or the window is closed. Returns the exit status: 1, with a
// message on standard error saying how else to play, when no window can be opened.
int runWindow(Engine& engine, const WindowOptions& options = {});

} // namespace vexo::sdl
