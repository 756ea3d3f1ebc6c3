/*
 * Prints one prefixed line to stderr; the precision bounds an unterminated view.
 */
#include "platform/prefs/terminal_notice.h"

#include <cstdio>

namespace vexo {

void tellOnTerminal(std::string_view line) {
    std::fprintf(stderr, "vexo: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace vexo
