// The window's code linked into the program.
#include "app/window_front_end.h"
#include "platform/sdl/front_end.h"

namespace vexo {

Result<const sdl::FrontEnd*> windowFrontEnd() { return Result<const sdl::FrontEnd*>::success(&sdl::frontEnd()); }

} // namespace vexo
