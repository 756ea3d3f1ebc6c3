/*
 * Keeps the unlocked mission and level both in two int fields and as one stored text such as
 * "2_5". start() fills the fields from the text or stores the first one, the getters reread it,
 * and UnlockNextStage() moves the fields on after a win and writes them back. Progress is parsed
 * in readProgress() alone, which replaces unusable text, so its callers need no error path.
 */
#include "core/game_controller.h"

#include <optional>

#include "core/progress_text.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace vexo {

GameController::GameController() {
    field("SelectedMission", SelectedMission);
    field("SelectedLevel", SelectedLevel);
    field("unlockedMissions", unlockedMissions);
    field("unlockedLevels", unlockedLevels);
    field("totalLevels", totalLevels);
    field("shopOpened", shopOpened);
    // The managers fill these in themselves.
    field("soundController", soundController, Access::ReadOnly);
    field("scoreManager", scoreManager, Access::ReadOnly);
    field("storeManager", storeManager, Access::ReadOnly);
    field("weaponManager", weaponManager, Access::ReadOnly);
    field("achievementManager", achievementManager, Access::ReadOnly);
    field("dailyLoginManager", dailyLoginManager, Access::ReadOnly);
    field("dailyBonusManager", dailyBonusManager, Access::ReadOnly);
    field("customNotificationManager", customNotificationManager, Access::ReadOnly);
    field("gameSceneController", gameSceneController, Access::ReadOnly);
    field("taskManager", taskManager, Access::ReadOnly);
    field("eventManager", eventManager, Access::ReadOnly);
    field("adsManager", adsManager, Access::ReadOnly);
    field("uiPopUpManager", uiPopUpManager, Access::ReadOnly);
    field("rateUsController", rateUsController, Access::ReadOnly);
    field("vexoGameDataLoader", vexoGameDataLoader, Access::ReadOnly);
    field("promotionalSplashes", promotionalSplashes, Access::ReadOnly);
    field("vexoCharacterManager", vexoCharacterManager, Access::ReadOnly);
}

// Leaves the two fields alone; callers copy what they need from the result. The stored value is
// rewritten only when it is of another kind or does not parse.
GameController::Progress GameController::readProgress() {
    Prefs& prefs = engine().prefs();
    const std::optional<PrefKind> kind = prefs.kindOf(kProgressKey);
    if (kind && *kind != PrefKind::String) {
        // Read as text it would give the default and stay stored as it is.
        Debug::logWarning("GameController: stored unlockedMissions is not text; reset to 1_1");
        prefs.setString(kProgressKey, "1_1");
        return {1, 1};
    }
    const std::string stored = prefs.getString(kProgressKey, "1_1");
    if (auto parsed = parseProgressText(stored))
        return {parsed->mission, parsed->level};
    Debug::logWarning("GameController: stored unlockedMissions \"" + stored + "\" is not mission_level; reset to 1_1");
    prefs.setString(kProgressKey, "1_1");
    return {1, 1};
}

// Until this has run the unlocked fields default to 0 while the selection defaults to 1, so
// UnlockNextStage() would find no match and unlock nothing.
void GameController::start() {
    Prefs& prefs = engine().prefs();
    if (prefs.hasKey(kProgressKey)) {
        const Progress p = readProgress();
        unlockedMissions = p.mission;
        unlockedLevels = p.level;
    } else {
        prefs.setString(kProgressKey, "1_1");
        unlockedMissions = 1;
        unlockedLevels = 1;
    }
    AppFacts& app = engine().app();
    if (app.isAndroid())
        app.targetFrameRate = 30;
    app.screenNeverSleeps = true;
}

// Refreshes just the mission field from the store; getUnlockedLevels() does the same for the
// level.
int GameController::getUnlockedMissions() {
    unlockedMissions = readProgress().mission;
    return unlockedMissions;
}

int GameController::getUnlockedLevels() {
    unlockedLevels = readProgress().level;
    return unlockedLevels;
}

// Reads without parsing or repairing, so the log lines show the progress as it is stored.
std::string GameController::storedProgressOrNull() const {
    Prefs& prefs = engine().prefs();
    return prefs.hasKey(kProgressKey) ? prefs.getString(kProgressKey) : std::string("null");
}

int GameController::UnlockNextStage() {
    Debug::log(" unlockedMissions : " + std::to_string(unlockedMissions) + "  selectedMission :" +
               std::to_string(SelectedMission));
    const std::string stageLine = " selectedStage : " + std::to_string(SelectedLevel) + "  unlockedStages : " +
                                  std::to_string(unlockedLevels);
    Debug::log(stageLine);
    Debug::log(stageLine);
    Debug::log(" unlocked  " + storedProgressOrNull());

    int result = 0;
    // Only the furthest unlocked stage moves progress on: with 2_5 unlocked, winning 2_3 again
    // returns 0 and writes nothing. The comparison uses the fields, not the store.
    if (SelectedMission == unlockedMissions && SelectedLevel == unlockedLevels) {
        Prefs& prefs = engine().prefs();
        // With 20 levels, winning 1_5 stores 1_6 and returns 1.
        if (SelectedLevel < totalLevels) {
            unlockedLevels = SelectedLevel + 1;
            prefs.setString(kProgressKey, formatProgressText(unlockedMissions, unlockedLevels));
            result = 1;
        } else if (SelectedLevel == totalLevels) {
            // Winning 1_20 moves on to 2_1 and returns 2.
            unlockedMissions += 1;
            unlockedLevels = 1;
            // Missions past 3 are not stored: winning 3_20 sets the fields to 4 and 1 and still
            // returns 2, but the text stays 3_20, and the getters bring the fields back to it.
            if (unlockedMissions <= 3)
                prefs.setString(kProgressKey, formatProgressText(unlockedMissions, 1));
            result = 2;
        }
    }
    Debug::log(" unlocked after " + storedProgressOrNull());
    return result;
}

} // namespace vexo
