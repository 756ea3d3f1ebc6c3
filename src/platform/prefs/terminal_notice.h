#pragma once
// Lines for the player's terminal about the store: the log may be a file nobody reads.
#include <string_view>

namespace vexo {

// "vexo: LINE" on standard error.
void tellOnTerminal(std::string_view line);

} // namespace vexo
