/*
 * Turns a missions text into records: the parsed map is stored first, missions are appended in
 * number order, and the ad table is updated only once they have all been read.
 */
#include "data/missions_document.h"

#include <string>

#include "platform/base/log.h"

namespace vexo {

ReadStatus readMissionsDocument(std::string_view text, MissionsDocument& into, std::string_view source) {
    into.allMissions = VexoMap::fromJsonText(text, source);
    const VexoMap& document = into.allMissions;
    // Every top-level key counts, so 1..K covers all missions of a well-formed file and
    // a gap in the numbering only moves later missions up.
    const int keyCount = document.count();
    Debug::log(":: Missions count " + std::to_string(keyCount));
    // With the keys Mission1, Mission3 and Ads, keyCount is 3: i = 2 finds nothing and Mission3
    // becomes the second one appended.
    for (int i = 1; i <= keyCount; ++i) {
        Debug::log(":: Mission No:  " + std::to_string(i - 1));
        const Value* value = document.find("Mission" + std::to_string(i));
        const VexoMap* mission = value ? value->asMap() : nullptr;
        if (!mission)
            continue;
        Converted<Mission> built = Mission::fromMap(mission);
        if (!built)
            return ConversionError{"Mission" + std::to_string(i) + ": " + built.error()};
        into.missionsList.push_back(std::make_shared<Mission>(std::move(built).value()));
    }
    readAdsData(document, into.adsParser);
    // The list grows across reads, so its front is the first mission ever appended, which may come
    // from an earlier document.
    if (!into.missionsList.empty() && !into.missionsList.front()->stages.empty()) {
        const std::vector<int32_t>& bonusList = into.missionsList.front()->stages.front().bonusList;
        if (bonusList.size() >= 2)
            Debug::log("######### Bonus list " + std::to_string(bonusList[1]));
    }
    return {};
}

void readAdsData(const VexoMap& document, AdsParser& adsParser) {
    const Value* value = document.find("Ads");
    const VexoMap* ads = value ? value->asMap() : nullptr;
    if (!ads)
        return;
    // Without a "Home" key this logs -1, though the table keeps the value it had.
    Debug::log(" Ads MAp " + std::to_string(ads->GetIntValueForKey("Home", -1)));
    adsParser.SetInitials(ads);
}

} // namespace vexo
