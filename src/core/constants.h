#pragma once
// Fixed settings of the game and the accessors of its general stored preferences.
#include <string>

namespace vexo {

class Constants {
public:
    // Read from the settings once per run, on first use.
    static const std::string& GAME_NAME();
    static const std::string& RATE_US_LINK();
    static const std::string& MORE_GAMES_LINK();
    static const std::string& PRIVACY_POLICY();
    static const std::string& HOT_GAME_LINK1();
    static const std::string& HOT_GAME_LINK2();
    static const std::string& HOT_GAME_LINK3();

    static constexpr int DAILY_BONUS_NOTIFICATION_ID = 2;
    static constexpr int DAILY_SPIN_NOTIFICATION_ID = 3;
    static constexpr int ACHIEVEMENTS_NOTIFICATION_ID = 4;
    static constexpr int DAILYTASK_NOTIFICATION_ID = 5;
    static constexpr int QUARTER_NOTIFICATION_ID = 9;
    static constexpr int ALLTIME_NOTIFICATION_ID = 10;

    static bool isSoundOn();
    static bool isMusicOn();
    static void setSound(int val);
    static void setMusic(int val);
    static void setSensitivity(float val);
    static float getSensitivity();
    static void setTutorialComplete();
    static bool isTutorialCompleted();
    static int GetCurrentTutorialStep();
    static void SetCurrentTutorialStep(int s);

private:
    struct Links {
        std::string gameName, rateUs, privacy, hot1, hot2, hot3;
    };
    static const Links& links();
};

} // namespace vexo
