/*
 * Shows one daily task in its row and carries out its claim. Drawing goes through the templates of
 * row_display.h, which work on any row with the same field names. ClaimPressed first stores the
 * claim, then pays it, and last redraws the row, plays the popup and sound and refreshes the store
 * display.
 */
#include "retention/task_model_ui.h"

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "retention/daily_task_manager.h"
#include "retention/row_display.h"
#include "retention/task_panel_ui.h"
#include "ui/sound_controller.h"

namespace vexo {

void TaskModelUI::setModel(TaskModel* m) {
    model = m;
    // showReward reads the amounts from the row and not from the model, so they are copied here
    // before the redraw.
    rewardDetails = m ? m->rewardType : std::vector<int32_t>{};
    updateUI();
}

void TaskModelUI::updateUI() {
    if (!model) {
        Debug::log("VEXO ::  TasksModelUI : updateUI : Model is null : returning");
        return;
    }
    showProgress(*this, *model);
    showClaimState(*this, model->isCompleted, model->isClaimed);
    setRewardDetails();
}

void TaskModelUI::setRewardDetails() { showReward(*this); }

void TaskModelUI::ClaimPressed() {
    // A claim needs a completed, unclaimed task: the button is the only way here, and a
    // second press in the same frame must not pay twice.
    if (!model || !model->isCompleted || model->isClaimed)
        return;
    GameController& hub = GameController::Instance(engine());
    // Marking comes before paying, so a repeated call is stopped by the check above. The group
    // recounts its claims after the mark is set, or this one would be missed.
    model->setClaimed(engine().prefs());
    if (DailyTaskManager* tasks = hub.taskManager.get())
        if (DailyTaskGroup* group = tasks->getCurrentDayModel())
            group->isAllClaimed(engine().prefs());
    if (StoreManager* store = hub.storeManager.get()) {
        // Position 0 is cash and position 1 is coins. {100, 5} pays both although the row's label
        // shows only the 100, and {100} pays cash alone.
        if (!model->rewardType.empty())
            store->addCash(model->rewardType[0]);
        if (model->rewardType.size() > 1)
            store->addCoins(model->rewardType[1]);
    }
    updateUI();
    if (auto* panel = engine().findObjectOfType<TaskPanelUI>())
        panel->PlayRewardAnimation();
    if (EventManager* events = hub.eventManager.get())
        events->UpdateStoreUI();
    if (SoundController* sound = hub.soundController.get())
        sound->PlayClaimSound();
}

} // namespace vexo
