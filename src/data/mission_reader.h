#pragma once
// The mission catalogue: the missions file read into records, with a current mission and
// stage, and the file's ad placement table. Filled once at start-up by the splash screen.
#include <cstddef>
#include <memory>
#include <string_view>

#include "core/singleton.h"
#include "data/missions_document.h"

namespace vexo {

class MissionReader : public Singleton<MissionReader>, public MissionsDocument {
public:
    static constexpr const char* kBuiltInAsset = "MissionsMeta/Missions";
    // Far above the built-in file; fetched text beyond it is refused unread.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    // None until selected. A stage shares ownership of its mission, so it stays valid
    // whatever is selected later.
    std::shared_ptr<Mission> currentMission;
    std::shared_ptr<Stage> currentStage;

    // Appends the missions of `text`; see readMissionsDocument for what a failed record
    // leaves behind.
    ReadStatus ReadFromResources(std::string_view text);
    // For text from outside: the catalogue takes the file only when every record reads
    // and it holds at least one mission, and is left exactly as it was otherwise.
    ReadStatus readChecked(std::string_view text);
    void ReadAdsData();
    // Reads a built-in copy by asset path; a missing asset or a record that stops the
    // reading is logged.
    void readBuiltIn(std::string_view asset);

    // Missions and stages are numbered from 1; none when out of range.
    std::shared_ptr<Mission> getMissionWithIndex(int missionNumb) const;
    std::shared_ptr<Stage> getStageWithMissionandStageId(int mID, int sId) const;

    // Selects mission 1 first when none is selected.
    std::shared_ptr<Mission> getCurrentMission();
    void setCurrentMission(int missionNumb);
    // A stage of the current mission; without one the selection stays.
    void setCurrentStage(int stageNumb);
    // A stage of the current mission (mission 1 when none is selected); past the last
    // stage it gives stage 1.
    std::shared_ptr<Stage> getStageWithId(int id);
    // Selects stage 1 first when none is selected; never selects a mission.
    std::shared_ptr<Stage> getCurrentStage();
};

} // namespace vexo
