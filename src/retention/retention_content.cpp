/*
 * Turns the parsed JSON of the content files into model lists. Each public reader goes through
 * readEntries, which walks one list of the root, runs a reading function on each entry and keeps
 * the value if the record ended without an error. A failed field is noted in the JsonRecord and
 * does not stop the function, so steps that rely on earlier fields test r.ok() first. In readWheel
 * the prizes come before the segments, because a segment is checked against them.
 */
#include "retention/retention_content.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/base/log.h"
#include "platform/json/json_record.h"

namespace vexo {

namespace {

// Calls `read` on every entry of `listKey`, logging and skipping the entries it refuses.
template <class T, class Read>
std::vector<T> readEntries(const JsonValue& root, const char* file, const char* listKey, const char* entryName,
                           Read read) {
    std::vector<T> out;
    JsonRecord top(root, file);
    const JsonArray* entries = top.array(listKey);
    // Without a list to walk the result is empty. For the prizes readWheel then falls back to the
    // built-in ones; the other lists are returned empty.
    if (!entries) {
        Debug::logWarning(std::string("Content: ") + top.error() + "; nothing read");
        return out;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        // Entries are counted from 1 in the log, so the first one reads "wheel.json segment 1".
        JsonRecord r((*entries)[i], std::string(file) + " " + entryName + " " + std::to_string(i + 1));
        // `read` runs to its end even on a bad entry; its half-filled value is dropped below.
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
    // Only authored keys are read here. A task's progress and marks come later from the
    // preferences, through TaskModel::initializeModel.
    r.whole("id", model.id, 1);
    r.text("name", model.name);
    r.whole("type", model.type);
    r.text("details", model.details);
    r.whole("totalSteps", model.totalSteps, 1);
    r.wholeList("rewardType", model.rewardType, 2, 0);
}

// Names match exactly, capitals included. The failure text in readPrizes spells them out again, so
// a new grant has to be added in both places.
constexpr std::pair<const char*, PrizeGrant> kGrantNames[] = {
    {"cash", PrizeGrant::Cash},           {"coins", PrizeGrant::Coins},
    {"spins", PrizeGrant::Spins},         {"mediPacks", PrizeGrant::MediPacks},
    {"armourPack", PrizeGrant::ArmourPack},
};

// A prize pays `amount` of its grant, at least one; an armour pack prize names its `pack`.
std::vector<WheelPrize> readPrizes(const JsonValue& root) {
    // The IDs of the prizes accepted so far. findPrize returns the first match, so a second prize
    // with the same ID could never be won.
    std::vector<int32_t> ids;
    return readEntries<WheelPrize>(root, "wheel.json", "prizes", "prize", [&ids](JsonRecord& r) {
        WheelPrize prize;
        std::string grant;
        r.whole("ID", prize.ID);
        r.text("label", prize.label, JsonRecord::Empty::Refused);
        r.text("message", prize.message, JsonRecord::Empty::Refused);
        r.text("grant", grant);
        const auto named = std::find_if(std::begin(kGrantNames), std::end(kGrantNames),
                                        [&](const auto& g) { return grant == g.first; });
        // An entry that has already failed, for instance on its label, is not given this second
        // error.
        if (r.ok() && named == std::end(kGrantNames))
            r.fail("\"grant\" " + grant + " is none of cash, coins, spins, mediPacks, armourPack");
        // An unmatched name has failed the record just above, so `named` is not the end iterator
        // here.
        if (r.ok())
            prize.grant = named->second;
        // A pack is an index and may be 0, while an amount of 0 would pay nothing. A failed record
        // still has the default grant and reads "amount", which does no harm as the entry is
        // dropped.
        if (prize.grant == PrizeGrant::ArmourPack)
            r.whole("pack", prize.amount, 0);
        else
            r.whole("amount", prize.amount, 1);
        // An ID is remembered only once its whole entry is good, so a refused prize does not block
        // a later one that has the same ID.
        if (r.ok() && std::find(ids.begin(), ids.end(), prize.ID) != ids.end())
            r.fail("repeats the \"ID\" " + std::to_string(prize.ID) + " of an earlier prize");
        if (r.ok())
            ids.push_back(prize.ID);
        return prize;
    });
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

WheelContent readWheel(const JsonValue& root) {
    WheelContent wheel;
    const JsonObject* top = root.asObject();
    // A file with no "prizes" key is a normal case and gets a plain log line. A list that is there
    // but yields nothing gets a warning, and both end with the built-in prizes.
    if (top && !top->find("prizes")) {
        Debug::log("Content: wheel.json has no \"prizes\"; the built-in prizes are used");
        wheel.prizes = builtInWheelPrizes();
    } else {
        wheel.prizes = readPrizes(root);
        if (wheel.prizes.empty()) {
            Debug::logWarning("Content: wheel.json has no prize that reads; the built-in prizes are used");
            wheel.prizes = builtInWheelPrizes();
        }
    }
    // The lookup needs the final prize list, fallback included. With the built-in prizes, whose
    // IDs run from 1 to 8, a segment with ID 9 is left out.
    wheel.segments = readEntries<BonusItem>(root, "wheel.json", "segments", "segment", [&](JsonRecord& r) {
        BonusItem item;
        r.whole("ID", item.ID);
        r.number("ProbabilityPercent", item.ProbabilityPercent, 0.0f);
        r.number("Angle", item.Angle);
        // A segment that pays nothing would still take a bought spin's coins.
        if (r.ok() && !findPrize(wheel.prizes, item.ID))
            r.fail("\"ID\" " + std::to_string(item.ID) + " names no prize of the wheel");
        return item;
    });
    return wheel;
}

std::vector<DailyTaskGroup> readTaskGroups(const JsonValue& root) {
    return readEntries<DailyTaskGroup>(root, "daily_tasks.json", "days", "day", [](JsonRecord& r) {
        DailyTaskGroup group;
        r.whole("id", group.id, 1);
        r.text("name", group.name);
        r.text("details", group.details);
        if (const JsonArray* tasks = r.array("tasks")) {
            // One bad task refuses the whole day: if the second of three fails, the loop stops,
            // the error names "task 2" and readEntries drops the group.
            for (size_t i = 0; i < tasks->size() && r.ok(); ++i) {
                JsonRecord t((*tasks)[i], "task " + std::to_string(i + 1));
                TaskModel task;
                readStepsModel(t, task);
                if (!t.ok())
                    r.fail(t.error());
                // The day id is part of the task's preference keys, so the group's id has to be
                // read before its tasks.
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
