#pragma once
// A PNG of what the window would show now, drawn off-screen at the engine's screen size.
#include <filesystem>
#include <string>

namespace vexo {
class Engine;
}

namespace vexo::sdl {

// False with `error` set when nothing was written.
bool saveScreenshot(Engine& engine, const std::filesystem::path& file, std::string& error);

} // namespace vexo::sdl
