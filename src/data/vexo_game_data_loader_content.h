#pragma once
// The level table's authored values, kept in resources/content/levels.json:
//
//   {"missions": [{"missionNumber": "1", "missionBriefings": "...", "missionBonusPoints": 500,
//                  "levels": [{"lvlNumber": "1", "lvlBriefings": "...", "lvlMode": 1,
//                              "lvlTime": 96.0, "saveMeTime": 5.0, "saveMeCost": 2,
//                              "bonusList": [125, 1, 28], "lvlFailedStrings": ["..."]}]}]}
#include <string_view>
#include <vector>

#include "data/missions_from_inspector.h"

namespace vexo {

inline constexpr const char* kLevelTableAsset = "content/levels";
// The name its lines give the file.
inline constexpr const char* kLevelTableFile = "levels.json";

// Every key is required and checked. Numbers count from 1 in order, so entry k is mission
// (or level) k. The first bad entry is logged and ends the reading: what came before it
// stays, so a bad file gives a partial or empty table, never a wrong one.
std::vector<MissionsFromInspector> readLevelTable(std::string_view text);

} // namespace vexo
