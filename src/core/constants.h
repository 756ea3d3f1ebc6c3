/*
 * A class of static members that holds no values per instance: whatever can change lives in the
 * engine passed in, so two engines do not share links. The preference setters write through at
 * once, and the matching getters supply a default when nothing is stored.
 */
#pragma once
// Fixed settings of the game and the accessors of its general stored preferences.
#include <string>

namespace vexo {

class Engine;

class Constants {
public:
    // Read from the settings once per run, on first use.
    static const std::string& GAME_NAME(Engine& engine);
    static const std::string& RATE_US_LINK(Engine& engine);
    static const std::string& MORE_GAMES_LINK(Engine& engine);
    static const std::string& PRIVACY_POLICY(Engine& engine);
    static const std::string& HOT_GAME_LINK1(Engine& engine);
    static const std::string& HOT_GAME_LINK2(Engine& engine);
    static const std::string& HOT_GAME_LINK3(Engine& engine);

    // These six numbers all differ, so a notification can be told from the others by its id.
    static constexpr int DAILY_BONUS_NOTIFICATION_ID = 2;
    static constexpr int DAILY_SPIN_NOTIFICATION_ID = 3;
    static constexpr int ACHIEVEMENTS_NOTIFICATION_ID = 4;
    static constexpr int DAILYTASK_NOTIFICATION_ID = 5;
    static constexpr int QUARTER_NOTIFICATION_ID = 9;
    static constexpr int ALLTIME_NOTIFICATION_ID = 10;

    static bool isSoundOn(Engine& engine);
    static bool isMusicOn(Engine& engine);
    // Takes the value to store, not an "on" flag: 0 turns sound on, anything else turns it off.
    // setMusic works alike.
    static void setSound(Engine& engine, int val);
    static void setMusic(Engine& engine, int val);
    static void setSensitivity(Engine& engine, float val);
    static float getSensitivity(Engine& engine);
    static void setTutorialComplete(Engine& engine);
    static bool isTutorialCompleted(Engine& engine);
    static int GetCurrentTutorialStep(Engine& engine);
    static void SetCurrentTutorialStep(Engine& engine, int s);

private:
    struct Links {
        std::string gameName, rateUs, privacy, hot1, hot2, hot3;
    };
    static const Links& links(Engine& engine);
};

} // namespace vexo
