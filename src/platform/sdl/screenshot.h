#pragma once
// A PNG of what the window would show now, drawn off-screen at the engine's screen size.
#include <filesystem>
#include <string>

#include "platform/base/result.h"

namespace vexo {
class Engine;
}

namespace vexo::sdl {

// Fails, saying why, when nothing was written.
Status saveScreenshot(Engine& engine, const std::filesystem::path& file);

} // namespace vexo::sdl
