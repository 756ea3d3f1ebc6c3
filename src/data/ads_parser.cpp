/*
 * Copies ad ids from a parsed map into the parser's fields, walking one table that pairs each key
 * with a member pointer.
 */
#include "data/ads_parser.h"

#include "data/vexo_map.h"
#include "platform/base/log.h"

namespace vexo {

void AdsParser::SetInitials(const VexoMap* ads) {
    if (!ads) {
        Debug::log("ads :: constructor : ads map is null");
        return;
    }
    struct Entry {
        const char* key;
        // A pointer to member, so one loop can write a different field for each row.
        int32_t AdsParser::*property;
    };
    // The order of the reads shows in the order of conversion log lines.
    static constexpr Entry kEntries[] = {
        {"MainMenu", &AdsParser::m_mainMenu},
        {"Exit", &AdsParser::m_exit},
        {"LevelSelection", &AdsParser::m_levelSelection},
        {"MissionSelection", &AdsParser::m_missionSelection},
        {"StoreSelection", &AdsParser::m_storeSelection},
        {"LoadingGamePlay", &AdsParser::m_loadingGamePlay},
        {"Pause", &AdsParser::m_pause},
        {"GameOver", &AdsParser::m_gameOver},
        {"LevelClear", &AdsParser::m_levelClear},
        {"Replay", &AdsParser::m_replay},
        {"Next", &AdsParser::m_next},
        {"Home", &AdsParser::m_home},
    };
    for (const Entry& entry : kEntries) {
        // The presence test protects earlier values: without "GameOver" the field keeps its
        // initial 1, while a null entry overwrites it with -1.
        if (ads->ContainsProperty(entry.key))
            this->*entry.property = ads->GetIntValueForKey(entry.key, -1);
    }
}

} // namespace vexo
