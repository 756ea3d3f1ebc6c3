#include "data/vexo_game_data_loader_content.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/json/json_reader.h"

namespace vexo {

namespace {

// Reads the keys of one JSON object; the first problem is kept and later reads do nothing.
class EntryReader {
public:
    EntryReader(const JsonValue& value, std::string where) : m_where(std::move(where)) {
        m_object = value.asObject();
        if (!m_object)
            fail("is not an object");
    }

    bool ok() const { return !m_error; }
    const std::string& error() const { return *m_error; }

    void text(const char* key, std::string& out, bool allowEmpty = true) {
        const JsonValue* v = find(key);
        if (!v)
            return;
        const std::string* s = v->asString();
        if (!s)
            return failKey(key, "is not a text");
        if (!allowEmpty && s->empty())
            return failKey(key, "is empty");
        out = *s;
    }
    // A whole number at least `min`.
    void whole(const char* key, int32_t& out, int32_t min) {
        const JsonValue* v = find(key);
        if (!v)
            return;
        const int32_t* i = v->asInt();
        if (!i)
            return failKey(key, "is not a whole number");
        if (*i < min)
            return failKey(key, "is below " + std::to_string(min));
        out = *i;
    }
    // Seconds, written with or without a decimal point.
    void seconds(const char* key, float& out, bool allowZero) {
        const JsonValue* v = find(key);
        if (!v)
            return;
        std::optional<float> s;
        if (const int32_t* i = v->asInt())
            s = static_cast<float>(*i);
        else if (const float* f = v->asFloat())
            s = *f;
        if (!s || !std::isfinite(*s))
            return failKey(key, "is not a number");
        if (*s < 0.0f || (!allowZero && *s == 0.0f))
            return failKey(key, allowZero ? "is negative" : "is not positive");
        out = *s;
    }
    void wholeList(const char* key, std::vector<int32_t>& out, size_t minCount) {
        const JsonArray* a = array(key);
        if (!a)
            return;
        if (a->size() < minCount)
            return failKey(key, "needs at least " + std::to_string(minCount) + " entries");
        std::vector<int32_t> values;
        for (const JsonValue& e : *a) {
            const int32_t* i = e.asInt();
            if (!i || *i < 0)
                return failKey(key, "holds something other than a whole number of 0 or more");
            values.push_back(*i);
        }
        out = std::move(values);
    }
    void textList(const char* key, std::vector<std::string>& out) {
        const JsonArray* a = array(key);
        if (!a)
            return;
        std::vector<std::string> values;
        for (const JsonValue& e : *a) {
            const std::string* s = e.asString();
            if (!s)
                return failKey(key, "holds something other than a text");
            values.push_back(*s);
        }
        out = std::move(values);
    }
    const JsonArray* array(const char* key) {
        const JsonValue* v = find(key);
        if (!v)
            return nullptr;
        if (const JsonArray* a = v->asArray())
            return a;
        failKey(key, "is not a list");
        return nullptr;
    }
    // The entry's number must be its place in the list.
    void number(const char* key, std::string& out, size_t place) {
        text(key, out);
        if (ok() && out != std::to_string(place))
            failKey(key, "is \"" + out + "\" where " + std::to_string(place) + " was expected");
    }
    void fail(const std::string& problem) {
        if (!m_error)
            m_error = m_where + " " + problem;
    }

private:
    const JsonValue* find(const char* key) {
        if (!ok())
            return nullptr;
        const JsonValue* v = m_object->find(key);
        if (!v)
            failKey(key, "is missing");
        return v;
    }
    void failKey(const char* key, const std::string& problem) { fail(std::string("\"") + key + "\" " + problem); }

    std::string m_where;
    const JsonObject* m_object = nullptr;
    std::optional<std::string> m_error;
};

std::optional<LevelFromInspector> readLevel(const JsonValue& value, const std::string& where, size_t place,
                                            std::string& error) {
    EntryReader r(value, where);
    LevelFromInspector level;
    r.number("lvlNumber", level.lvlNumber, place);
    r.text("lvlBriefings", level.lvlBriefings, false);
    r.whole("lvlMode", level.lvlMode, 0);
    r.seconds("lvlTime", level.lvlTime, false);
    r.seconds("saveMeTime", level.saveMeTime, true);
    r.whole("saveMeCost", level.saveMeCost, 0);
    r.wholeList("bonusList", level.bonusList, 3);
    r.textList("lvlFailedStrings", level.lvlFailedStrings);
    if (!r.ok()) {
        error = r.error();
        return std::nullopt;
    }
    return level;
}

void logStop(const std::string& problem) {
    Debug::logWarning("Level table: " + problem + "; the table stops before it");
}

} // namespace

std::vector<MissionsFromInspector> readLevelTable(std::string_view text) {
    std::vector<MissionsFromInspector> table;
    JsonParseResult parsed = parseJson(text);
    if (!parsed.ok()) {
        Debug::logWarning("Level table: not JSON (" + parsed.error() + "); the table is empty");
        return table;
    }
    EntryReader root(parsed.value(), "the file");
    const JsonArray* missions = root.array("missions");
    if (!missions) {
        Debug::logWarning("Level table: " + root.error() + "; the table is empty");
        return table;
    }
    for (size_t m = 0; m < missions->size(); ++m) {
        const std::string where = "mission entry " + std::to_string(m + 1);
        EntryReader r((*missions)[m], where);
        MissionsFromInspector mission;
        r.number("missionNumber", mission.missionNumber, m + 1);
        r.text("missionBriefings", mission.missionBriefings);
        r.whole("missionBonusPoints", mission.missionBonusPoints, 0);
        const JsonArray* levels = r.array("levels");
        if (!r.ok()) {
            logStop(r.error());
            return table;
        }
        std::string error;
        for (size_t l = 0; l < levels->size() && error.empty(); ++l) {
            const std::string levelWhere = where + " level entry " + std::to_string(l + 1);
            if (auto level = readLevel((*levels)[l], levelWhere, l + 1, error))
                mission.levels.push_back(std::move(*level));
        }
        // A mission keeps the levels before a bad one, so level k is still entry k.
        table.push_back(std::move(mission));
        if (!error.empty()) {
            logStop(error);
            return table;
        }
    }
    return table;
}

} // namespace vexo
