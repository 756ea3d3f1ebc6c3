#pragma once
// The layout audit's measure of texts with the interface font, wrapped as the painter
// wraps them; the rough measure when the font is missing.
#include "platform/ui/layout_audit.h"

namespace vexo {
class Resources;
}

namespace vexo::sdl {

TextMeasure fontTextMeasure(const Resources& resources);

} // namespace vexo::sdl
