#pragma once
// Everything the program asks of the window's code, as one table of calls. The program
// reaches the table through a link of its own choosing (app/window_front_end.h): the
// tests link this code in, the game loads it from a module beside itself, so that a
// headless start does not load SDL and the libraries under it.
#include <filesystem>

#include "platform/base/result.h"
#include "platform/sdl/window_loop.h"
#include "platform/ui/layout_audit.h"

namespace vexo {
class Engine;
class Resources;
} // namespace vexo

namespace vexo::sdl {

struct FrontEnd {
    int (*runWindow)(Engine& engine, const WindowOptions& options);
    Status (*saveScreenshot)(Engine& engine, const std::filesystem::path& file);
    TextMeasure (*fontTextMeasure)(const Resources& resources);
};

const FrontEnd& frontEnd();

} // namespace vexo::sdl

// The module's one entry point, looked up by this name.
extern "C" const vexo::sdl::FrontEnd* vexo_window_front_end();
inline constexpr const char* kWindowFrontEndSymbol = "vexo_window_front_end";
