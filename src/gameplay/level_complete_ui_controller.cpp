/*
 * Runs the end of a won stage when the screen is enabled: it works out the payout, fills the
 * labels, credits the ledger, unlocks the next stage and refreshes the store display. Progress
 * reports follow once per instance, guarded by m_shown. The slide-in animation and the move to the
 * next stage are separate entry points, callable by their exposed names. Hub members are checked
 * for null before use, so a missing manager skips its own step and the rest still runs.
 */
#include "gameplay/level_complete_ui_controller.h"

#include <cstdint>
#include <string>

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "core/progress_reports.h"
#include "data/vexo_game_data_loader.h"
#include "economy/store_manager.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/score_manager.h"
#include "platform/tween/tween_to.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/sound_controller.h"

namespace vexo {

namespace {

// Labels are optional: an unassigned one is skipped without affecting the others.
void setLabel(const Ref<Text>& label, int value) {
    if (Text* t = label.get())
        t->text = std::to_string(value);
}

// Entry 0 of the stage's reward list, 0 when the table or the stage is missing.
int stageCashBonus(const GameController& hub) {
    const VexoGameDataLoaderInspector* table = hub.vexoGameDataLoader.get();
    const MissionsFromInspector* mission = table ? table->GetMissionWithIndex(hub.SelectedMission) : nullptr;
    const LevelFromInspector* level = mission ? mission->GetLevelFromInspector(hub.SelectedLevel) : nullptr;
    return level && !level->bonusList.empty() ? level->bonusList[0] : 0;
}

} // namespace

LevelCompleteUIController::LevelCompleteUIController() {
    expose("PlayAnimation", &LevelCompleteUIController::PlayAnimation);
    expose("Next", &LevelCompleteUIController::Next);
}

void LevelCompleteUIController::awake() {
    if (successFullText)
        successFullText->setActive(false);
}

void LevelCompleteUIController::onEnable() {
    // Cash is credited both here and in MarkComplete, and the store display is refreshed at the
    // end of the latter, so it comes after both payments.
    calculateScores();
    MarkComplete();
    if (!m_shown) {
        m_shown = true;
        advanceProgress(GameController::Instance(engine()).SelectedLevel);
    }
}

// Adds three parts: the cash from the score manager, the collectable points of the stage and three
// per point of health left. With 200 cash, 45 points and 80 health the total is 200 + 45 + 240 =
// 485.
void LevelCompleteUIController::calculateScores() {
    GameController& hub = GameController::Instance(engine());
    ScoreManager* score = hub.scoreManager.get();
    // Must come before totalCashEarned and totalXP are read below, because this call refills them
    // from the reward list of the selected stage.
    if (score)
        score->calculateScores();
    GameSceneController* stage = hub.gameSceneController.get();
    const int bonus = score ? score->totalCashEarned : 0;
    const int collected = stage ? stage->collectablePoints : 0;
    // A 16-bit whole number, as the screen has always counted it.
    const int health = static_cast<int16_t>(kHealthBonusPerPoint * (stage ? stage->GetPlayerHealth() : 0));
    const int total = collected + bonus + health;
    // The widget names don't tell the content: this one shows the cash and headShotLbl shows the
    // collectable points.
    setLabel(enemiesPointLbl, bonus);
    setLabel(headShotLbl, collected);
    setLabel(healthlbl, health);
    setLabel(totalPoints, total);
    if (StoreManager* ledger = hub.storeManager.get()) {
        ledger->addCash(total);
        ledger->addXP(score ? score->totalXP : 0);
        // Sent after addXP, so the reported total already includes this stage's XP.
        ProgressReports::of(engine()).submitScore.emit(ledger->GetTotalXPCount());
    }
}

void LevelCompleteUIController::MarkComplete() {
    GameController& hub = GameController::Instance(engine());
    hub.UnlockNextStage();
    if (StoreManager* ledger = hub.storeManager.get())
        ledger->addCash(stageCashBonus(hub));
    if (EventManager* events = hub.eventManager.get())
        events->UpdateStoreUI();
}

void LevelCompleteUIController::advanceProgress(int stage) {
    ProgressReports& reports = ProgressReports::of(engine());
    // Cases are stage numbers, while the emitted values are ids of achievements and tasks. A stage
    // without a case still reports the task after the switch.
    switch (stage) {
    case 1:
        reports.updateAchievement.emit(2);
        reports.updateTask.emit(2);
        reports.updateTask.emit(9);
        break;
    case 3: reports.unlockPlatformAchievement.emit(0); break;
    case 5: reports.updateAchievement.emit(7); break;
    case 6: reports.unlockPlatformAchievement.emit(1); break;
    case 10:
        reports.updateAchievement.emit(8);
        reports.unlockPlatformAchievement.emit(2);
        break;
    default: break;
    }
    reports.updateTask.emit(9);
}

void LevelCompleteUIController::PlayAnimation() {
    if (completeRoot)
        completeRoot->setActive(true);
    // Appended tweens run one after another: three rows and the buttons take 3 * 0.6 + 0.8 = 2.6
    // seconds. An unassigned row is skipped and adds no delay.
    Sequence timeline = tween::sequence(*this);
    for (const Ref<RectTransform>& row : rewards)
        if (RectTransform* rt = row.get())
            timeline.append(tween::anchorPosX(*rt, 0.0f, kRewardSlideSeconds).setEase(Ease::InOutBounce));
    if (RectTransform* buttons = bottomBtns.get())
        timeline.append(
            tween::anchorPosY(*buttons, kButtonsShownY, kButtonsSlideSeconds).setEase(Ease::OutBounce));
}

void LevelCompleteUIController::Next() {
    GameController& hub = GameController::Instance(engine());
    // Raised before the comparison: with ten levels, leaving level 9 gives 10 and goes on, while
    // leaving level 10 gives 11 and opens the menu.
    hub.SelectedLevel += 1;
    UIClicks(hub.SelectedLevel > hub.totalLevels ? "Menu" : "Next");
}

void LevelCompleteUIController::PlayStarSound() {
    if (SoundController* sound = GameController::Instance(engine()).soundController.get())
        sound->PlayCollectStar();
}

} // namespace vexo
