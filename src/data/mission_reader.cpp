/*
 * Loads missions text into the catalogue and answers numbered lookups on it. Text is read either
 * straight into this object or, in readChecked, into a scratch document that is merged only on
 * success. The selecting methods go through the lookups, so a number that finds nothing leaves the
 * selection alone. Mission and stage are selected separately: setCurrentMission does not touch
 * currentStage.
 */
#include "data/mission_reader.h"

#include <optional>
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

namespace {

std::shared_ptr<Stage> stageOf(const std::shared_ptr<Mission>& mission, int stageNumb) {
    if (!mission || stageNumb < 1 || stageNumb > static_cast<int>(mission->stages.size()))
        return nullptr;
    // The pointer addresses the stage but shares the mission's reference count, so holding a stage
    // keeps its whole mission alive.
    return std::shared_ptr<Stage>(mission, &mission->stages[static_cast<size_t>(stageNumb - 1)]);
}

} // namespace

ReadStatus MissionReader::ReadFromResources(std::string_view text) {
    return readMissionsDocument(text, *this);
}

ReadStatus MissionReader::readChecked(std::string_view text) {
    MissionsDocument scratch;
    // Reading overlays the ad table, so the scratch starts from the current one; otherwise keys
    // the new file lacks would fall back to defaults when the table is copied back.
    scratch.adsParser = adsParser;
    if (ReadStatus status = readMissionsDocument(text, scratch); !status)
        return status;
    if (scratch.missionsList.empty())
        return ConversionError{"the file holds no missions"};
    allMissions = std::move(scratch.allMissions);
    // Appending keeps existing numbers stable: with 10 missions loaded, the first new one becomes
    // number 11.
    missionsList.insert(missionsList.end(), scratch.missionsList.begin(), scratch.missionsList.end());
    adsParser = scratch.adsParser;
    return {};
}

void MissionReader::ReadAdsData() {
    readAdsData(allMissions, adsParser);
}

void MissionReader::readBuiltIn(std::string_view asset) {
    const std::string name(asset);
    std::optional<std::string> text = engine().resources().loadText(asset);
    if (!text) {
        Debug::logError("VEXO :: built-in missions file " + name + " is missing; the catalogue stays as it is");
        return;
    }
    if (ReadStatus status = ReadFromResources(*text); !status)
        Debug::logError("VEXO :: built-in missions file " + name + " stopped reading: " + status.error());
}

std::shared_ptr<Mission> MissionReader::getMissionWithIndex(int missionNumb) const {
    if (missionNumb < 1 || missionNumb > static_cast<int>(missionsList.size()))
        return nullptr;
    return missionsList[static_cast<size_t>(missionNumb - 1)];
}

std::shared_ptr<Stage> MissionReader::getStageWithMissionandStageId(int mID, int sId) const {
    return stageOf(getMissionWithIndex(mID), sId);
}

std::shared_ptr<Mission> MissionReader::getCurrentMission() {
    if (!currentMission)
        setCurrentMission(1);
    return currentMission;
}

void MissionReader::setCurrentMission(int missionNumb) {
    Debug::log(" selected mission Numb " + std::to_string(missionNumb));
    if (auto mission = getMissionWithIndex(missionNumb))
        currentMission = std::move(mission);
}

void MissionReader::setCurrentStage(int stageNumb) {
    if (auto stage = stageOf(currentMission, stageNumb))
        currentStage = std::move(stage);
}

std::shared_ptr<Stage> MissionReader::getStageWithId(int id) {
    const std::shared_ptr<Mission> mission = getCurrentMission();
    if (!mission || mission->stages.empty())
        return nullptr;
    // Only the upper end wraps: with 3 stages, 4 gives stage 1, while 0 gives null from stageOf.
    if (id > static_cast<int>(mission->stages.size()))
        id = 1;
    return stageOf(mission, id);
}

std::shared_ptr<Stage> MissionReader::getCurrentStage() {
    // With no current mission this selects nothing, and the result is null.
    if (!currentStage)
        setCurrentStage(1);
    return currentStage;
}

} // namespace vexo
