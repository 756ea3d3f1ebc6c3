#pragma once
// The keys the game and its front ends know. Escape doubles as the Android back key.
#include <optional>
#include <string_view>

namespace vexo {

enum class KeyCode {
    Escape, Return, Space, LeftArrow, RightArrow, UpArrow, DownArrow, F1, F2, F3, F4,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Z) + 1;

// "Escape" (also "Back"), "Return", "Space", "LeftArrow"/"Left", ..., "F1", "A"..."Z";
// letters in either case. nullopt for anything else.
std::optional<KeyCode> keyCodeFromName(std::string_view name);
std::string_view keyCodeName(KeyCode key);
// F1 to F4 are the window's own (debug view, speed, recording, bot), not the game's.
inline bool isFrontEndKey(KeyCode key) { return key >= KeyCode::F1 && key <= KeyCode::F4; }

} // namespace vexo
