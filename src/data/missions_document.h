#pragma once
// Reading a whole missions file: the parsed document, its missions with every stage, task
// and enemy record, and its ad placement table. The mission catalogue keeps these stores
// and answers lookups on them.
#include <memory>
#include <string_view>
#include <vector>

#include "data/ads_parser.h"
#include "data/conversion.h"
#include "data/mission.h"
#include "data/vexo_map.h"

namespace vexo {

struct MissionsDocument {
    // The whole parsed document of the last read.
    VexoMap allMissions;
    // The missions of every read so far in number order: a read appends. Held by pointer
    // so a selected mission stays valid while later reads grow the list.
    std::vector<std::shared_ptr<Mission>> missionsList;
    // Overlaid by each read that has an "Ads" object.
    AdsParser adsParser;
};

// Parses `text` into `into.allMissions` (an empty map when it is not a JSON object), logs
// ":: Missions count " with the number of top-level keys K, then for i from 1 to K logs
// ":: Mission No:  " with i - 1 and appends the mission under "Mission" + i when it is an
// object. Then the "Ads" object goes to the table (readAdsData) and, when stage 1 of
// mission 1 has at least two rewards, "######### Bonus list " with the second is logged.
//
// A record field that does not convert stops the reading at that mission: missions read
// before it stay, allMissions holds the new document, the ad table is left alone and the
// error is returned.
ReadStatus readMissionsDocument(std::string_view text, MissionsDocument& into);

// When the document's "Ads" is an object: logs " Ads MAp " with its "Home" entry
// (fallback -1) and overlays the table from it. Otherwise nothing happens.
void readAdsData(const VexoMap& document, AdsParser& adsParser);

} // namespace vexo
