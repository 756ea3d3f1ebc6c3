/*
 * Runs the choice of a mission. The lock covers are set in awake from the hub's count of unlocked
 * missions, while the texts and the highlight are refreshed each time the screen is enabled. A
 * click or the next button checks the mission against that count, writes it to the hub as
 * SelectedMission and switches to level selection. Mission ids count from 1 and the lists from 0,
 * so entry k belongs to mission k + 1.
 */
#include "ui/mission_selection_ui.h"

#include <iterator>

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "data/vexo_game_data_loader.h"
#include "platform/ui/text.h"
#include "ui/hub_shortcuts.h"
#include "ui/menu_links.h"
#include "ui/stage_locks.h"

namespace vexo {

MissionSelectionUI::MissionSelectionUI() {
    field("currentMissionId", currentMissionId);
    field("missions", missions, Access::ReadOnly);
}

void MissionSelectionUI::awake() {
    const StageProgress progress{GameController::Instance(engine()).getUnlockedMissions(), 0};
    for (size_t k = 0; k < missions.size(); ++k)
        if (missions[k])
            missions[k]->setActive(isMissionLocked(static_cast<int>(k) + 1, progress));
}

namespace {

// As the level table's briefings tell them, for a table without them.
constexpr const char* kMissionLines[] = {"Twenty stages in the mangroves.", "Twenty stages on the docks.",
                                         "Twenty stages up the ridge."};

} // namespace

void MissionSelectionUI::setBriefings() {
    VexoGameDataLoaderInspector* table = GameController::Instance(engine()).vexoGameDataLoader.get();
    for (size_t k = 0; k < briefings.size(); ++k) {
        if (!briefings[k])
            continue;
        // The table's text wins unless it is empty. Otherwise the built-in line is used, so k = 1
        // without a table gives the docks line; from k = 3 on there is no built-in line and the
        // widget keeps its text.
        const MissionsFromInspector* m = table ? table->GetMissionWithIndex(static_cast<int>(k) + 1) : nullptr;
        if (m && !m->missionBriefings.empty())
            briefings[k]->text = m->missionBriefings;
        else if (k < std::size(kMissionLines))
            briefings[k]->text = kMissionLines[k];
    }
}

void MissionSelectionUI::onEnable() {
    if (VexoAdsManager* ads = GameController::Instance(engine()).adsManager.get()) {
        ads->LogScreen("Mission Selection-", "default", 1);
        ads->showInterstitial("MissionSelection");
    }
    setDetails();
    setBriefings();
    setSelectedImage();
}

void MissionSelectionUI::start() {
    if (MissionRoot)
        startPos = MissionRoot->localPosition();
    // Enabling comes before start, so only this flag tells onDisable that startPos holds a real
    // position.
    m_started = true;
}

void MissionSelectionUI::onDisable() {
    // Before the first frame there is no start position to go back to.
    if (MissionRoot && m_started)
        MissionRoot->setLocalPosition(startPos);
    // The next showing highlights mission 1 again; the choice already stored at the hub is not
    // touched.
    currentMissionId = 1;
}

void MissionSelectionUI::MissionClicked(int id) {
    GameController& hub = GameController::Instance(engine());
    // With 2 missions unlocked, ids 1 and 2 pass and id 3 is refused with a log line.
    if (hub.getUnlockedMissions() < id) {
        Debug::log("Sorry Misssion Closed");
        return;
    }
    currentMissionId = id;
    hub.SelectedMission = id;
    showScreen(engine(), ScreenId::LevelSelection);
    playButtonClick(engine());
}

void MissionSelectionUI::MissionBtnsClicked(const std::string& action) {
    if (action != "Back")
        return;
    playButtonClick(engine());
    showMainMenu(engine());
}

void MissionSelectionUI::NextButton() {
    GameController& hub = GameController::Instance(engine());
    if (hub.getUnlockedMissions() < currentMissionId)
        return;
    // Copied to the hub before the switch, because disabling this screen puts currentMissionId
    // back to 1.
    hub.SelectedMission = currentMissionId;
    showScreen(engine(), ScreenId::LevelSelection);
}

void MissionSelectionUI::setDetails() {
    const size_t index = static_cast<size_t>(currentMissionId - 1);
    // Id 3 reads entry 2, "Mission 3"; an id outside the list leaves the text as it was.
    if (missionsText && currentMissionId >= 1 && index < missionDetails.size())
        missionsText->text = missionDetails[index];
}

void MissionSelectionUI::setSelectedImage() {
    for (size_t k = 0; k < selectedImages.size(); ++k)
        if (selectedImages[k])
            selectedImages[k]->setActive(static_cast<int>(k) + 1 == currentMissionId);
}

void MissionSelectionUI::ShowNextBtn() {
    if (nextBtn)
        nextBtn->setActive(true);
}

void MissionSelectionUI::HideNextBtn() {
    if (nextBtn)
        nextBtn->setActive(false);
}

} // namespace vexo
