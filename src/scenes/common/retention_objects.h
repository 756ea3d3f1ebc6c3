#pragma once
// The retention objects a scene carries itself (not long-lived managers): the leaderboard
// controller of every scene that reports scores or platform achievements or opens the
// social views ("MainMenuNew", and "Game" for the level-complete reports).
#include "platform/engine/engine.h"

namespace vexo {

class LeaderBoardController;

// A "LeaderBoardController" object with the leaderboard and achievement ids of the
// settings "leaderBoard.id" and "leaderBoard.achievements" (ids by number, comma-separated).
LeaderBoardController& addLeaderBoardController(Engine& engine);

} // namespace vexo
