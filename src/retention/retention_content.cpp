#include "retention/retention_content.h"

#include <string>

#include "platform/base/log.h"
#include "platform/json/json_record.h"
#include "retention/daily_login_ui_controller.h"

namespace vexo {

namespace {

// Calls `read` on every entry of `listKey`, logging and skipping the entries it refuses.
template <class T, class Read>
std::vector<T> readEntries(const JsonValue& root, const char* file, const char* listKey, const char* entryName,
                           Read read) {
    std::vector<T> out;
    JsonRecord top(root, file);
    const JsonArray* entries = top.array(listKey);
    if (!entries) {
        Debug::logWarning(std::string("Content: ") + top.error() + "; nothing read");
        return out;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        JsonRecord r((*entries)[i], std::string(file) + " " + entryName + " " + std::to_string(i + 1));
        T value = read(r);
        if (r.ok())
            out.push_back(std::move(value));
        else
            Debug::logWarning("Content: " + r.error() + "; the entry is left out");
    }
    return out;
}

// The keys a task and an achievement share.
template <class Model>
void readStepsModel(JsonRecord& r, Model& model) {
    r.whole("id", model.id, 1);
    r.text("name", model.name);
    r.whole("type", model.type);
    r.text("details", model.details);
    r.whole("totalSteps", model.totalSteps, 1);
    r.wholeList("rewardType", model.rewardType, 2, 0);
}

} // namespace

std::vector<DailyBonusRewardItem> readBonusCalendar(const JsonValue& root) {
    return readEntries<DailyBonusRewardItem>(root, "daily_bonus.json", "days", "day", [](JsonRecord& r) {
        DailyBonusRewardItem item;
        r.text("name", item.name);
        r.whole("id", item.id, 1);
        r.wholeList("reward", item.reward, 1, 0);
        return item;
    });
}

std::vector<BonusItem> readWheel(const JsonValue& root) {
    return readEntries<BonusItem>(root, "wheel.json", "segments", "segment", [](JsonRecord& r) {
        BonusItem item;
        r.whole("ID", item.ID);
        r.number("ProbabilityPercent", item.ProbabilityPercent, 0.0f);
        r.number("Angle", item.Angle);
        // A segment that pays nothing would still take a bought spin's coins.
        if (r.ok() && !DailyLoginUIController::prizeMessage(item.ID))
            r.fail("\"ID\" " + std::to_string(item.ID) + " names no prize of the wheel");
        return item;
    });
}

std::vector<DailyTaskGroup> readTaskGroups(const JsonValue& root) {
    return readEntries<DailyTaskGroup>(root, "daily_tasks.json", "days", "day", [](JsonRecord& r) {
        DailyTaskGroup group;
        r.whole("id", group.id, 1);
        r.text("name", group.name);
        r.text("details", group.details);
        if (const JsonArray* tasks = r.array("tasks")) {
            for (size_t i = 0; i < tasks->size() && r.ok(); ++i) {
                JsonRecord t((*tasks)[i], "task " + std::to_string(i + 1));
                TaskModel task;
                readStepsModel(t, task);
                if (!t.ok())
                    r.fail(t.error());
                task.dayId = group.id;
                group.dailyTaskModelsList.push_back(std::move(task));
            }
        }
        group.totalTasks = static_cast<int32_t>(group.dailyTaskModelsList.size());
        return group;
    });
}

std::vector<AchievementModel> readAchievements(const JsonValue& root) {
    return readEntries<AchievementModel>(root, "achievements.json", "achievements", "achievement", [](JsonRecord& r) {
        AchievementModel model;
        readStepsModel(r, model);
        return model;
    });
}

} // namespace vexo
