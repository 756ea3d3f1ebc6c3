#pragma once
// Lists of findings printed one a line in a failure message.
#include <string>
#include <vector>

namespace vexo::test {

inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

} // namespace vexo::test
