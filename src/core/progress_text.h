#pragma once
// The stored progress text: mission number, "_", level number, each a 16-bit signed
// decimal with optional blanks around it and an optional sign.
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

struct ProgressText {
    int mission;
    int level;
};

std::optional<ProgressText> parseProgressText(std::string_view text);
std::string formatProgressText(int mission, int level);

} // namespace vexo
