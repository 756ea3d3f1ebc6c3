/*
 * Runs one showing of the popup. Callers fill in the reward and activate the object; onEnable then
 * hides picture and amount and starts the timeline, which reveals them after the delay and, unless
 * the popup waits for the player, presses OK itself. Both ways of dismissal therefore follow
 * `endCB`.
 */
#include "ui/rewardpopup_ui_controller.h"

#include "core/game_controller.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/sound_controller.h"
#include "ui/menu_links.h"

namespace vexo {

RewardpopupUIController::RewardpopupUIController() {
    field("reward", reward);
    field("amount", amount);
    field("rewardCount", rewardCount);
    field("rewardType", rewardType);
    field("defaultImage", defaultImage);
    field("endCB", endCB);
    field("cg", cg);
    field("staysUntilOk", staysUntilOk);
}

void RewardpopupUIController::awake() { captureDefaultImage(); }

// The first successful call wins, so a picture set later is never taken for the default. Without a
// `reward` image the flag stays false and a later call can still take it.
void RewardpopupUIController::captureDefaultImage() {
    if (m_defaultCaptured || !reward)
        return;
    defaultImage = reward->sprite;
    m_defaultCaptured = true;
}

void RewardpopupUIController::onEnable() {
    reveal(false);
    startRoutine(timeline());
    if (SoundController* sound = GameController::Instance(engine()).soundController.get())
        sound->PlayGiftPopUp();
    makeOpaque();
}

Routine RewardpopupUIController::timeline() {
    co_await seconds(kRevealDelay);
    reveal(true);
    if (!staysUntilOk)
        okPressed();
}

void RewardpopupUIController::reveal(bool shown) {
    if (reward)
        reward->setDrawn(shown);
    if (amount)
        amount->setDrawn(shown);
    showCount();
}

void RewardpopupUIController::showCount() {
    // A count of 0 or less empties the label, which also clears the amount of an earlier showing.
    if (amount)
        amount->text = rewardCount > 0 ? std::to_string(rewardCount) : std::string();
}

void RewardpopupUIController::onDisable() {
    // enableWithDefault sets no type, so without this reset it would open with the type of the
    // previous reward.
    rewardType = 0;
    makeOpaque();
}

void RewardpopupUIController::makeOpaque() {
    if (cg)
        cg->alpha = 1.0f;
}

// The order matters: the default picture is taken before the new one overwrites it, and the fields
// are filled before activation, because onEnable already writes the amount from `rewardCount`.
void RewardpopupUIController::enableAndSet(std::string img, int rewardType1, int rewardC) {
    captureDefaultImage();
    if (reward)
        reward->sprite = std::move(img);
    rewardCount = rewardC;
    rewardType = rewardType1;
    showCount(); // a popup already shown (a second kind of one claim) shows the new amount
    gameObject().setActive(true);
}

void RewardpopupUIController::enableWithDefault() {
    rewardCount = 10;
    gameObject().setActive(true);
}

void RewardpopupUIController::okPressed() {
    if (endCB == 1) {
        gameObject().setActive(false);
    } else if (endCB == 0) {
        showMainMenu(engine());
    }
}

} // namespace vexo
