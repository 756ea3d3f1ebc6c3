/*
 * Binds one row to one achievement and redraws it whole through updateUI, which reads completion
 * and claim state by way of the stored preferences. A claim press runs in a fixed order: record
 * the claim, play the animation, pay, redraw, then refresh the store display.
 */
#include "retention/achievement_model_ui.h"

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "retention/achievement_model.h"
#include "retention/row_display.h"
#include "retention/task_panel_ui.h"
#include "ui/sound_controller.h"

namespace vexo {

void AchievementModelUI::setModel(AchievementModel* m) {
    model = m;
    rewardDetails = m ? m->rewardType : std::vector<int32_t>{};
    updateUI();
}

void AchievementModelUI::updateUI() {
    if (!model) {
        Debug::log("VEXO ::  achievementsModelUI : updateUI : Model is null : returning");
        return;
    }
    Prefs& prefs = engine().prefs();
    showProgress(*this, *model);
    const bool done = model->isAchievementCompleted(prefs);
    // The claim mark is consulted just for a completed achievement, so an unfinished one is drawn
    // as unclaimed.
    showClaimState(*this, done, done && model->getIsClaimed(prefs));
    Debug::log("setting reward " + std::to_string(rewardDetails.size()));
    showReward(*this);
}

void AchievementModelUI::ClaimPressed() {
    if (!model || !model->isCompleted || model->isClaimed)
        return;
    GameController& hub = GameController::Instance(engine());
    // The claim is recorded before the payout and before updateUI, which reads the claim state
    // back.
    model->setClaimed(engine().prefs());
    if (auto* panel = engine().findObjectOfType<TaskPanelUI>())
        panel->PlayRewardAnimation();
    if (StoreManager* store = hub.storeManager.get()) {
        // The list holds amounts by position: {500, 20} pays 500 cash and 20 coins, while {500}
        // pays 500 cash and 0 coins.
        store->addCash(model->rewardType.empty() ? 0 : model->rewardType[0]);
        store->addCoins(model->rewardType.size() > 1 ? model->rewardType[1] : 0);
    }
    updateUI();
    if (SoundController* sound = hub.soundController.get())
        sound->PlayClaimSound();
    if (EventManager* events = hub.eventManager.get())
        events->UpdateStoreUI();
}

} // namespace vexo
