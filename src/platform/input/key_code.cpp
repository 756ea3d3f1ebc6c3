/*
 * Translates between key names and KeyCode values: two small tables cover the named keys, and
 * letters are computed from their distance to A.
 */
#include "platform/input/key_code.h"

#include <array>
#include <cctype>

namespace vexo {

namespace {
struct Named {
    std::string_view name;
    KeyCode key;
};
constexpr std::array<Named, 11> kNamed = {{
    {"Escape", KeyCode::Escape},
    {"Return", KeyCode::Return},
    {"Space", KeyCode::Space},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"F1", KeyCode::F1},
    {"F2", KeyCode::F2},
    {"F3", KeyCode::F3},
    {"F4", KeyCode::F4},
}};
// Read only when turning a name into a key, so "Back" gives Escape, but Escape is written as
// "Escape".
constexpr std::array<Named, 6> kAliases = {{
    {"Back", KeyCode::Escape},
    {"Enter", KeyCode::Return},
    {"Left", KeyCode::LeftArrow},
    {"Right", KeyCode::RightArrow},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
}};
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
} // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    for (const Named& n : kNamed)
        if (n.name == name)
            return n.key;
    for (const Named& n : kAliases)
        if (n.name == name)
            return n.key;
    // The casts matter because isalpha and toupper are undefined for negative char values.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        const int offset = std::toupper(static_cast<unsigned char>(name[0])) - 'A';
        // Relies on A to Z being consecutive in the enum: "q" gives offset 16, and A + 16 is Q.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + offset);
    }
    return std::nullopt;
}

std::string_view keyCodeName(KeyCode key) {
    for (const Named& n : kNamed)
        if (n.key == key)
            return n.name;
    // Keys declared before A give a negative number here and fail the range test.
    const int letter = static_cast<int>(key) - static_cast<int>(KeyCode::A);
    if (letter >= 0 && letter < 26)
        return kLetters.substr(static_cast<size_t>(letter), 1);
    return "";
}

} // namespace vexo
