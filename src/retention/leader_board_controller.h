#pragma once
// Connects the game to the social service: sign-in, the player's total experience on one
// leaderboard, numbered platform achievements (unlocked once, marked "achUnlocked_" + n =
// 2 when the platform confirms), and the two views. One per scene that offers these; while
// it lives it answers the stage's and loadout's progress reports.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class LeaderBoardController : public Component {
public:
    static constexpr int kConfirmed = 2;
    static std::string unlockKey(int no) { return "achUnlocked_" + std::to_string(no); }

    std::string leaderBoardID;
    std::vector<std::string> achievementsArray;

    // Class-wide, shared by every controller of the run.
    static bool once_called(Engine& engine);
    static bool is_login(Engine& engine);
    static bool test_flag(Engine& engine);

    void awake() override;
    void start() override;

    void login_user();
    void submit_scores(int64_t score);
    void show_leads();
    void show_ach();
    void unlockAchievement(int no);
};

// A second sign-in component for the same services; it loads the player's achievements.
class GameCenterImplementation : public Component {
public:
    std::string leaderBoardID;
    std::vector<std::string> achievementsArray;

    static bool is_login(Engine& engine);
    static bool once_called(Engine& engine);
    static bool test_flag(Engine& engine);

    void start() override;
};

} // namespace vexo
