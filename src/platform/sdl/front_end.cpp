/*
 * Fills the table of window calls at compile time and returns the same instance to C++ callers and
 * through the C-named entry point.
 */
#include "platform/sdl/front_end.h"

#include "platform/sdl/screenshot.h"
#include "platform/sdl/text_measure.h"

namespace vexo::sdl {

const FrontEnd& frontEnd() {
    static constexpr FrontEnd calls{&runWindow, &saveScreenshot, &fontTextMeasure};
    return calls;
}

} // namespace vexo::sdl

extern "C" const vexo::sdl::FrontEnd* vexo_window_front_end() { return &vexo::sdl::frontEnd(); }
