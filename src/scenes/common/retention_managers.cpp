/*
 * Creates the retention managers and, through a separate call, the leaderboard controller.
 * addManager makes the object and runs a fill function on the first copy, and readContent gives
 * that function the values parsed from a content file. The leaderboard controller takes its ids
 * from the engine settings instead and is made anew at each call.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "core/single_instance.h"
#include "platform/json/content_file.h"
#include "retention/achievements_manager.h"
#include "retention/custom_notification_manager.h"
#include "retention/daily_bonus_manager.h"
#include "retention/daily_login_manager.h"
#include "retention/daily_task_manager.h"
#include "retention/leader_board_controller.h"
#include "retention/retention_content.h"
#include "scenes/common/persistent_managers.h"
#include "scenes/common/retention_objects.h"

namespace vexo {

namespace {

// A manager object; its authored values are read only for the first copy of the run, since
// later copies remove themselves when they wake.
template <class T, class Fill>
void addManager(Engine& engine, const char* name, Fill fill) {
    // isCreated is asked after the component is added, so this depends on addComponent not
    // registering it at once; otherwise even the first copy would go unfilled.
    T& manager = engine.createObject(name).addComponent<T>();
    if (!isCreated<T>(engine))
        fill(manager);
}

// The return type is whatever `read` yields, so a file that cannot be loaded gives an empty value
// of that type.
template <class Read>
auto readContent(Engine& engine, const char* file, Read read) -> decltype(read(std::declval<const JsonValue&>())) {
    if (std::optional<JsonValue> root = loadContentFile(engine.resources(), file))
        return read(*root);
    return {};
}

} // namespace

void addRetentionManagers(Engine& engine) {
    // The notifications first: the other managers schedule their reminders as they wake.
    addManager<CustomNotificationManager>(engine, "CustomNotificationManager", [](auto&) {});
    addManager<DailyBonusManager>(engine, "DailyBonusManager", [&](DailyBonusManager& m) {
        m.rewardItemsList = readContent(engine, "daily_bonus", readBonusCalendar);
    });
    addManager<DailyLoginManager>(engine, "DailyLoginManager", [](auto&) {});
    addManager<DailyTaskManager>(engine, "DailyTaskManager", [&](DailyTaskManager& m) {
        m.dailyTaskGroupList = readContent(engine, "daily_tasks", readTaskGroups);
    });
    addManager<AchievementsManager>(engine, "AchievementsManager", [&](AchievementsManager& m) {
        m.achievementModels = readContent(engine, "achievements", readAchievements);
    });
}

LeaderBoardController& addLeaderBoardController(Engine& engine) {
    auto& board = engine.createObject("LeaderBoardController").addComponent<LeaderBoardController>();
    board.leaderBoardID = engine.settings().getString("leaderBoard.id");
    const std::string ids = engine.settings().getString("leaderBoard.achievements");
    // Empty places are kept so that later ids hold their numbers: "a,,c" gives "a", "" and "c".
    // The `<=` also takes the empty id after a trailing comma, and an empty setting gives one
    // empty id.
    for (size_t from = 0; from <= ids.size();) {
        // With no comma left, find gives npos and min turns it into the end of the string. Without
        // that, npos + 1 would wrap to 0 and the loop would start over.
        const size_t comma = std::min(ids.find(',', from), ids.size());
        board.achievementsArray.push_back(ids.substr(from, comma - from));
        from = comma + 1;
    }
    return board;
}

} // namespace vexo
