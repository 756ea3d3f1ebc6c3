/*
 * Keeps the picked stage and moves it from the map buttons to the hub. Progress is copied from the
 * GameController when the locks are applied, and both the maps and the later lock checks use that
 * copy. A tap enters LevelClicked, which moves the current pick into the last one, and setDetails
 * then shows the briefing and shifts the highlight. NextButton stores the pick in the hub before
 * weapon selection opens. An id of 0 means nothing is picked.
 */
#include "ui/level_selection_ui.h"

#include <string>

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "data/vexo_game_data_loader.h"
#include "platform/ui/text.h"
#include "ui/hub_shortcuts.h"
#include "ui/map_selection_item.h"
#include "ui/menu_links.h"

namespace vexo {

namespace {
constexpr float kFirstMapDelay = 0.2f;
constexpr float kBetweenMaps = 0.6f;
} // namespace

LevelSelectionUI::LevelSelectionUI() {
    field("unlockedMissions", unlockedMissions, Access::ReadOnly);
    field("unlockedLevels", unlockedLevels, Access::ReadOnly);
    field("currentMissionId", currentMissionId, Access::ReadOnly);
    field("currentLevelId", currentLevelId, Access::ReadOnly);
    field("lastMissionId", lastMissionId, Access::ReadOnly);
    field("lastLevelId", lastLevelId, Access::ReadOnly);
    field("isInitialised", isInitialised, Access::ReadOnly);
}

void LevelSelectionUI::onEnable() {
    engine().setTimeScale(1.0f);
    // The member starts at 1, so it is cleared here for NextButton to ask for a pick on the first
    // showing too.
    currentLevelId = 0;
    // Progress is read once and kept across later showings; it is read again only if isInitialised
    // is cleared.
    if (!isInitialised)
        applyLocks();
    startRoutine("Reveal", reveal());
}

void LevelSelectionUI::start() {
    if (VexoAdsManager* ads = GameController::Instance(engine()).adsManager.get()) {
        ads->LogScreen("LevelSelection", "default", 1);
        ads->showInterstitial("LevelSelection");
    }
}

void LevelSelectionUI::onDisable() {
    // With both pairs at 0, the first pick after reopening has no earlier stage to unmark.
    currentMissionId = 0;
    currentLevelId = 0;
    lastMissionId = 0;
    lastLevelId = 0;
}

void LevelSelectionUI::applyLocks() {
    GameController& hub = GameController::Instance(engine());
    unlockedMissions = hub.getUnlockedMissions();
    unlockedLevels = hub.getUnlockedLevels();
    for (size_t k = 0; k < maps.size(); ++k) {
        MapSelectionItem* m = maps[k].get();
        if (!m)
            continue;
        // With 2 missions and 3 levels unlocked, the map at k = 0 is mission 1 and opens fully,
        // mission 2 gets UnlockLevels(3) and mission 3 is locked.
        const int mission = static_cast<int>(k) + 1;
        if (mission > unlockedMissions)
            m->setAllLocked();
        else if (mission == unlockedMissions)
            m->UnlockLevels(unlockedLevels);
        else
            m->setAllUnLocked();
    }
    isInitialised = true;
}

Routine LevelSelectionUI::reveal() {
    co_await seconds(kFirstMapDelay);
    // The loop is suspended between maps, so it walks a copy; a change to the member meanwhile
    // would invalidate its iterators.
    const std::vector<Ref<MapSelectionItem>> shown = maps;
    for (const auto& m : shown) {
        if (m)
            m->ShowMap();
        // Waited for a null entry too, so a map's place in the list fixes its time: the third
        // appears after about 0.2 + 2 * 0.6 = 1.4 s.
        co_await seconds(kBetweenMaps);
    }
}

MapSelectionItem* LevelSelectionUI::map(int missionId) const {
    // Ids count from 1, so mission 1 is maps[0], and the cleared id 0 gives nullptr.
    if (missionId < 1 || missionId > static_cast<int>(maps.size()))
        return nullptr;
    return maps[static_cast<size_t>(missionId - 1)].get();
}

void LevelSelectionUI::LevelClicked(int32_t missionNumber, int32_t lvlNumb) {
    Debug::log(std::to_string(lvlNumb));
    Debug::log("unlockedStages " + std::to_string(unlockedLevels));
    if (isStageLocked(missionNumber, lvlNumb, progress())) {
        showDescription("Level is locked");
        return;
    }
    // The old pick must be saved before it is overwritten, because setDetails needs both. A
    // refused tap returns above and leaves the pick as it was.
    lastMissionId = currentMissionId;
    lastLevelId = currentLevelId;
    currentMissionId = missionNumber;
    currentLevelId = lvlNumb;
    setDetails();
    playButtonClick(engine());
}

void LevelSelectionUI::setDetails() {
    // No number before a stage is picked.
    if (lvlNumbText)
        lvlNumbText->text = currentLevelId >= 1 ? "# " + std::to_string(currentLevelId) : "";
    if (VexoGameDataLoaderInspector* table = GameController::Instance(engine()).vexoGameDataLoader.get()) {
        const MissionsFromInspector* mission = table->GetMissionWithIndex(currentMissionId);
        const LevelFromInspector* level = mission ? mission->GetLevelFromInspector(currentLevelId) : nullptr;
        if (level) {
            if (objectives)
                objectives->text = level->lvlBriefings;
            showDescription(level->lvlBriefings);
            if (cash && !level->bonusList.empty())
                cash->text = std::to_string(level->bonusList.front());
        } else {
            Debug::log(" Level Selection ::  levelmeta is NUllllllll");
            showDescription("Fight");
        }
    }
    // The old stage is unmarked before the new one is marked, so tapping the same stage twice
    // still leaves it selected.
    if (lastMissionId != 0 && lastLevelId != 0)
        if (MapSelectionItem* last = map(lastMissionId))
            last->SetAsNormal(lastLevelId);
    if (MapSelectionItem* current = map(currentMissionId))
        current->SetAsSelected(currentLevelId);
}

void LevelSelectionUI::showDescription(const std::string& s) {
    if (!objectives)
        return;
    // Hidden and shown again, so the text's show effect plays for the new line.
    objectives->gameObject().setActive(false);
    objectives->text = s;
    objectives->gameObject().setActive(true);
}

void LevelSelectionUI::NextButton() {
    if (currentLevelId == 0) {
        playButtonClick(engine());
        showDescription("Please select level");
        return;
    }
    // LevelClicked already refuses locked stages, but the ids are public, so they are checked
    // again before they reach the hub.
    if (isStageLocked(currentMissionId, currentLevelId, progress()))
        return;
    GameController& hub = GameController::Instance(engine());
    // Written before startClicked opens the next screen, so the choice is in place by then.
    hub.SelectedLevel = currentLevelId;
    hub.SelectedMission = currentMissionId;
    startClicked();
}

void LevelSelectionUI::startClicked() {
    showScreen(engine(), ScreenId::WeaponSelection);
    playButtonClick(engine());
}

void LevelSelectionUI::BackClicked() {
    playButtonClick(engine());
    showScreen(engine(), ScreenId::MissionSelection);
}

} // namespace vexo
