/*
 * Turns waves.json into a WaveContent, dropping a bad entry with a warning instead of failing the
 * whole load. parseWaveContent reads the enemy kinds first, because readWave looks up each enemy's
 * kind in the content filled so far. Stage entries are then gathered in a map sorted by mission
 * and number, and flattened into one vector per mission. loadWaveContent runs this on the active
 * file and, when mission 1 ends up with no stage, on the built-in one.
 */
#include "scenes/game/wave_content.h"

#include <algorithm>
#include <map>

#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "platform/json/content_file.h"
#include "platform/json/json_record.h"

namespace vexo {

namespace {

constexpr const char* kFile = "waves.json";
constexpr int kMaxStages = 100;

void complain(const std::string& problem) { Debug::logWarning(std::string("vexo :: ") + kFile + ": " + problem); }

// The match is exact and case-sensitive; `out` keeps its value when the name is unknown.
bool tacticFromName(const std::string& name, ENEMYTACTIC& out) {
    static const std::pair<const char*, ENEMYTACTIC> names[] = {
        {"ENGAGE", ENEMYTACTIC::ENGAGE},
        {"KEEPCLOSEDISTANCE", ENEMYTACTIC::KEEPCLOSEDISTANCE},
        {"KEEPMEDIUMDISTANCE", ENEMYTACTIC::KEEPMEDIUMDISTANCE},
        {"KEEPFARDISTANCE", ENEMYTACTIC::KEEPFARDISTANCE},
        {"STANDSTILL", ENEMYTACTIC::STANDSTILL},
    };
    for (const auto& [n, t] : names)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}

std::optional<EnemyAttack> readAttack(const JsonValue& value, const std::string& where) {
    EnemyAttack attack;
    JsonRecord r(value, where);
    std::string pose;
    r.text("name", attack.name, JsonRecord::Empty::Refused);
    r.text("pose", pose);
    r.whole("damage", attack.damage, 0);
    r.number("reach", attack.reach, 0.1f);
    r.number("windUp", attack.windUp, 0.0f);
    r.number("duration", attack.duration, 0.1f);
    r.flag("knockDown", attack.knockDown);
    // Tested only while the record is ok, so an earlier failure is not followed by a second
    // complaint about the pose.
    if (r.ok() && pose != "punch" && pose != "kick")
        r.fail("\"pose\" is not one of punch, kick");
    if (!r.ok()) {
        complain(r.error());
        return std::nullopt;
    }
    attack.pose = pose == "kick" ? DamageObject::Pose::Kick : DamageObject::Pose::Punch;
    return attack;
}

// The two blows of a kind that names none.
std::vector<EnemyAttack> plainAttacks(const EnemyKind& kind) {
    // The third is an integer division: damage 10 gives a kick of 13, and damage below 3 gives a
    // kick no stronger than the punch.
    return {{"Punch", DamageObject::Pose::Punch, kind.damage, 0.8f, 0.0f, 0.5f, false},
            {"Kick", DamageObject::Pose::Kick, kind.damage + kind.damage / 3, 0.95f, 0.0f, 0.6f, kind.knockDown}};
}

std::optional<EnemyKind> readKind(const std::string& id, const JsonValue& value) {
    EnemyKind kind;
    kind.id = id;
    JsonRecord r(value, std::string("enemy \"") + id + "\"");
    std::string tactic;
    r.text("name", kind.name, JsonRecord::Empty::Refused);
    r.text("figure", kind.figure, JsonRecord::Empty::Refused);
    r.whole("maxHp", kind.maxHp, 1);
    r.whole("damage", kind.damage, 0);
    r.number("speed", kind.speed, 0.0f);
    r.text("tactic", tactic);
    r.number("attackInterval", kind.attackInterval, 0.0f);
    r.number("defendChance", kind.defendChance, 0.0f);
    r.flag("knockDown", kind.knockDown);
    // Optional: without the key, `boss` stays false and the kind still reads.
    if (r.has("boss"))
        r.flag("boss", kind.boss);
    if (r.ok() && !tacticFromName(tactic, kind.tactic))
        r.fail("\"tactic\" is not one of ENGAGE, KEEPCLOSEDISTANCE, KEEPMEDIUMDISTANCE, KEEPFARDISTANCE, STANDSTILL");
    if (!r.ok()) {
        complain(r.error());
        return std::nullopt;
    }
    // A chance above 1 is capped rather than refused, so 1.5 becomes 1.
    kind.defendChance = std::min(kind.defendChance, 1.0f);
    if (r.has("attacks")) {
        // A bad attack is dropped alone and the kind survives. A null array skips the loop.
        const JsonArray* attacks = r.array("attacks");
        for (size_t i = 0; attacks && i < attacks->size(); ++i)
            if (auto attack = readAttack((*attacks)[i], "enemy \"" + id + "\" attack " + std::to_string(i + 1)))
                kind.attacks.push_back(std::move(*attack));
    }
    // Also catches a list from which no attack could be read. It has to come after `damage` and
    // `knockDown` are read, since the plain blows are worked out from them.
    if (kind.attacks.empty())
        kind.attacks = plainAttacks(kind);
    return kind;
}

std::optional<EnemyWave> readWave(const WaveContent& content, const JsonValue& value, const std::string& where) {
    EnemyWave wave;
    JsonRecord r(value, where);
    std::vector<float> area;
    r.numberList("area", area, 2);
    const JsonArray* enemies = r.array("enemies");
    // The ok() test comes first so that `area` is indexed only after its two numbers were read.
    // Equal bounds are refused too: [5, 5] is no area.
    if (r.ok() && !(area[0] < area[1]))
        r.fail("\"area\" must run from a lower to a higher x");
    if (!r.ok()) {
        complain(r.error());
        return std::nullopt;
    }
    wave.areaMinX = area[0];
    wave.areaMaxX = area[1];
    for (size_t i = 0; i < enemies->size(); ++i) {
        const std::string at = where + " enemy " + std::to_string(i + 1);
        JsonRecord e((*enemies)[i], at);
        std::string kind;
        float x = 0.0f, z = 0.0f;
        e.text("kind", kind, JsonRecord::Empty::Refused);
        e.number("x", x);
        e.number("z", z);
        // Only kinds that read successfully are in `content`, so an enemy naming a kind that was
        // dropped is dropped as well.
        if (e.ok() && !content.kind(kind))
            e.fail("names no enemy kind \"" + kind + "\"");
        if (!e.ok()) {
            complain(e.error());
            continue;
        }
        // The file places enemies by x and z only; y is always 0. The wave keeps the template
        // name, not the kind's id.
        wave.enemies.push_back({enemyTemplateName(kind), Vec3{x, 0.0f, z}});
    }
    // A wave with nobody in it would be cleared the moment it starts.
    if (wave.enemies.empty()) {
        complain(where + " has no enemy that reads; the wave is left out");
        return std::nullopt;
    }
    return wave;
}

} // namespace

// Returns the first match, or null for an unknown id. The pointer leads into `kinds`, so adding
// kinds can invalidate it.
const EnemyKind* WaveContent::kind(const std::string& id) const {
    for (const EnemyKind& k : kinds)
        if (k.id == id)
            return &k;
    return nullptr;
}

std::string enemyTemplateName(const std::string& kindId) { return "Enemy_" + kindId; }

WaveContent parseWaveContent(const JsonValue& root) {
    WaveContent content;
    const JsonObject* top = root.asObject();
    const JsonValue* enemies = top ? top->find("enemies") : nullptr;
    const JsonValue* stages = top ? top->find("stages") : nullptr;
    // Both parts are required; otherwise the content returned is empty, which loadWaveContent
    // treats as having no stages.
    if (!enemies || !enemies->asObject() || !stages || !stages->asArray()) {
        complain("needs an object \"enemies\" and a list \"stages\"");
        return content;
    }
    for (const JsonMember& m : *enemies->asObject())
        if (auto kind = readKind(m.key, m.value))
            content.kinds.push_back(std::move(*kind));

    // Sorted keys make the order of entries in the file irrelevant and put the highest stage
    // number last.
    std::map<int, std::map<int, StageWaves>> byMission;
    const JsonArray& list = *stages->asArray();
    for (size_t i = 0; i < list.size(); ++i) {
        JsonRecord r(list[i], "stage entry " + std::to_string(i + 1));
        int32_t number = 0;
        int32_t mission = 1;
        StageWaves stage;
        r.whole("stage", number, 1);
        if (r.has("mission"))
            r.whole("mission", mission, 1);
        if (r.has("attackers"))
            r.whole("attackers", stage.attackers, 1);
        const JsonArray* waves = r.array("waves");
        // The gap filling below makes a set for each missing number up to the highest, so this
        // limit also bounds that work. Stage 100 is accepted, 101 is not.
        if (r.ok() && number > kMaxStages)
            r.fail("\"stage\" is above " + std::to_string(kMaxStages));
        if (!r.ok()) {
            complain(r.error());
            continue;
        }
        const std::string name = (mission == 1 ? "" : "mission " + std::to_string(mission) + " ") + "stage " +
                                 std::to_string(number);
        for (size_t w = 0; w < waves->size(); ++w)
            if (auto wave = readWave(content, (*waves)[w], name + " wave " + std::to_string(w + 1)))
                stage.waves.push_back(std::move(*wave));
        // Leaving the stage out of the map lets the gap filling treat it like one that was never
        // listed.
        if (stage.waves.empty()) {
            complain(name + " has no wave that reads");
            continue;
        }
        // A later entry for the same mission and stage replaces the earlier one.
        byMission[mission][number] = std::move(stage);
    }
    for (const auto& [mission, byStage] : byMission) {
        std::vector<StageWaves>& sets = mission == 1 ? content.stages : content.laterMissions[mission];
        const std::string prefix = mission == 1 ? "" : "mission " + std::to_string(mission) + " ";
        const int last = byStage.rbegin()->first;
        // With stages 1 and 4 listed, 2 and 3 each get a copy of stage 1's set, giving four
        // entries.
        for (int k = 1; k <= last; ++k) {
            auto it = byStage.find(k);
            if (it != byStage.end())
                sets.push_back(it->second);
            else if (!sets.empty()) {
                complain(prefix + "stage " + std::to_string(k) + " is missing; it fights the set of stage " +
                         std::to_string(k - 1));
                sets.push_back(sets.back());
            }
        }
        if (sets.empty())
            content.laterMissions.erase(mission);
    }
    return content;
}

// Mission 1 is never a key of `laterMissions`, so it takes the fallback too. The reference is
// valid only as long as this content.
const std::vector<StageWaves>& WaveContent::stagesOf(int mission) const {
    const auto it = laterMissions.find(mission);
    return it != laterMissions.end() ? it->second : stages;
}

WaveContent loadWaveContent(const Resources& resources) {
    const std::optional<JsonValue> root = loadContentFile(resources, "waves");
    WaveContent content = root ? parseWaveContent(*root) : WaveContent{};
    // Without a single readable stage every stage would be won as it starts: an overlay's
    // file gives way to the built-in one, as a missions file does.
    if (content.stages.empty() && !resources.overlayFolder().empty()) {
        complain("no stage has a wave set that reads; the built-in wave sets are used");
        const Resources builtIn(resources.builtInFolder());
        const std::optional<JsonValue> shipped = loadContentFile(builtIn, "waves");
        // Replaces the whole content, enemy kinds included; nothing of the overlay is merged in.
        content = shipped ? parseWaveContent(*shipped) : WaveContent{};
    }
    // Checked after the fallback, so it covers both sources. The content is still returned, and
    // callers must cope with empty `stages`.
    if (content.stages.empty())
        Debug::logError(std::string("vexo :: ") + kFile + ": no stage has a wave set; no stage can be won");
    return content;
}

} // namespace vexo
