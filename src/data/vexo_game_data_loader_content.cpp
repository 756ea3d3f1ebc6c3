/*
 * Turns the level table's JSON text into mission records, checking as it reads. Text that does not
 * parse, or a root without a usable "missions" array, gives an empty table. Otherwise missions are
 * read in order, each with its levels, and the first failure is logged once and ends the whole
 * reading.
 */
#include "data/vexo_game_data_loader_content.h"

#include <optional>
#include <string>

#include "platform/base/log.h"
#include "platform/base/result.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_record.h"

namespace vexo {

namespace {

// `place` is the number the entry must carry: the third level of a mission is read with 3. The
// record keeps a failure until it is asked, so the single check after the last field covers every
// read before it.
Result<LevelFromInspector> readLevel(const JsonValue& value, const std::string& where, size_t place) {
    JsonRecord r(value, where);
    LevelFromInspector level;
    r.place("lvlNumber", level.lvlNumber, place);
    r.text("lvlBriefings", level.lvlBriefings, JsonRecord::Empty::Refused);
    r.whole("lvlMode", level.lvlMode, 0);
    r.seconds("lvlTime", level.lvlTime, false);
    r.seconds("saveMeTime", level.saveMeTime, true);
    r.whole("saveMeCost", level.saveMeCost, 0);
    r.wholeList("bonusList", level.bonusList, 3, 0);
    r.textList("lvlFailedStrings", level.lvlFailedStrings);
    if (!r.ok())
        return Failure{r.error()};
    return level;
}

void logStop(const std::string& problem) {
    Debug::logWarning(std::string(kLevelTableFile) + ": " + problem + "; the table stops before it");
}

} // namespace

std::vector<MissionsFromInspector> readLevelTable(std::string_view text) {
    std::vector<MissionsFromInspector> table;
    JsonParseResult parsed = parseJson(text);
    if (!parsed.ok()) {
        Debug::logWarning(std::string(kLevelTableFile) + ": not JSON (" + parsed.error() + "); the table is empty");
        return table;
    }
    JsonRecord root(parsed.value(), "the file");
    const JsonArray* missions = root.array("missions");
    if (!missions) {
        Debug::logWarning(std::string(kLevelTableFile) + ": " + root.error() + "; the table is empty");
        return table;
    }
    for (size_t m = 0; m < missions->size(); ++m) {
        const std::string where = "mission entry " + std::to_string(m + 1);
        JsonRecord r((*missions)[m], where);
        MissionsFromInspector mission;
        r.place("missionNumber", mission.missionNumber, m + 1);
        r.text("missionBriefings", mission.missionBriefings);
        r.whole("missionBonusPoints", mission.missionBonusPoints, 0);
        const JsonArray* levels = r.array("levels");
        // This has to come before `levels` is dereferenced below. A mission whose own fields fail
        // is left out entirely, unlike one that only has a bad level.
        if (!r.ok()) {
            logStop(r.error());
            return table;
        }
        Status levelsRead;
        // A failed level turns `levelsRead` false, which ends the loop. If level 3 of 5 is bad,
        // the mission keeps levels 1 and 2, and 4 and 5 are not read.
        for (size_t l = 0; l < levels->size() && levelsRead; ++l) {
            const std::string levelWhere = where + " level entry " + std::to_string(l + 1);
            Result<LevelFromInspector> level = readLevel((*levels)[l], levelWhere, l + 1);
            if (level)
                mission.levels.push_back(std::move(level).value());
            else
                levelsRead = level.asFailure();
        }
        // A mission keeps the levels before a bad one, so level k is still entry k.
        table.push_back(std::move(mission));
        // Tested only after the mission was added, so its good levels stay in the table while
        // later missions are not read.
        if (!levelsRead) {
            logStop(levelsRead.error());
            return table;
        }
    }
    return table;
}

} // namespace vexo
