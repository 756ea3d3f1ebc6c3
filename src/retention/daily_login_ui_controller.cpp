/*
 * Runs the spin screen from a button action to the prize panel. An action goes through startSpin,
 * which draws a prize, spends the spin and pays at once; spinComplete later only displays the
 * result. spinsAvailable is a copy of the store's total, taken when the screen shows and when a
 * prize is shown, while the free spin is asked from DailyLoginManager each time. m_prizeToShow
 * links the two halves by holding the paid id until the panel opens.
 */
#include "retention/daily_login_ui_controller.h"

#include <utility>

#include "ads/vexo_ads_manager.h"
#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "platform/ui/button.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"
#include "retention/achievements_manager.h"
#include "retention/daily_bonus_controller.h"
#include "retention/daily_login_manager.h"
#include "ui/hub_shortcuts.h"
#include "ui/sound_controller.h"
#include "ui/ui_screens_handler.h"
#include "platform/base/saturating.h"
#include "ui/menu_links.h"

namespace vexo {

namespace {
constexpr int kFreeSpinAchievementType = 3;
} // namespace

void DailyLoginUIController::awake() { field("spinsAvailable", spinsAvailable, Access::ReadOnly); }

bool DailyLoginUIController::freeSpinAvailable() const {
    DailyLoginManager* login = GameController::Instance(engine()).dailyLoginManager.get();
    return login && login->isSpinAvailable;
}

void DailyLoginUIController::onEnable() {
    // A run that stays open across a day gets its free spin back on the next showing.
    if (DailyLoginManager* login = GameController::Instance(engine()).dailyLoginManager.get(); login && !login->isSpinAvailable)
        login->checkForDay();
    StoreManager* store = GameController::Instance(engine()).storeManager.get();
    spinsAvailable = store ? store->GetTotalSpins() : 0;
    refreshButtons();
    refreshCounter();
    // Left mid-turn: the wheel stopped with the screen; it shows where it would have landed.
    if (m_prizeToShow != 0 && refBonus && !refBonus->spinning()) {
        if (refBonus->Arrow)
            refBonus->Arrow->setLocalRotation(refBonus->target());
        // The exchange clears the pending id first, so a later showing does not open the panel
        // again for the same prize.
        showPrize(std::exchange(m_prizeToShow, 0));
    }
    if (!m_loggedScreen) {
        m_loggedScreen = true;
        if (VexoAdsManager* ads = GameController::Instance(engine()).adsManager.get())
            ads->LogScreen("Daily Spin Menu-", "default", 1);
    }
}

void DailyLoginUIController::onDisable() { raiseStoreUpdate(); }

void DailyLoginUIController::refreshButtons() {
    if (playBtn)
        playBtn->interactable = freeSpinAvailable() || spinsAvailable > 0;
    if (buyspinBtn)
        buyspinBtn->interactable = true;
}

void DailyLoginUIController::refreshCounter() {
    // The free spin counts as one more: 2 stored spins and a free one read "X 3". The sum
    // saturates, so a total at the int limit does not wrap.
    if (spinsCountText)
        spinsCountText->text = "X " + std::to_string(freeSpinAvailable() ? saturatingAdd(spinsAvailable, 1) : spinsAvailable);
}

void DailyLoginUIController::setButtons(bool interactable) {
    if (playBtn)
        playBtn->interactable = interactable;
    if (buyspinBtn)
        buyspinBtn->interactable = interactable;
}

void DailyLoginUIController::raiseStoreUpdate() {
    if (EventManager* events = GameController::Instance(engine()).eventManager.get())
        events->UpdateStoreUI();
}

void DailyLoginUIController::ButtonPressed(std::string_view action) {
    if (action == "Exit") {
        showMainMenu(engine());
    } else if (action == "Play") {
        if (playBtn && !playBtn->interactable)
            return;
        // Both buttons lock before the start; if the wheel refuses, refreshButtons sets them again
        // from the spins that are left.
        setButtons(false);
        if (!startSpin(true))
            refreshButtons();
    } else if (action == "buySpin") {
        checkAndSpin();
    }
}

void DailyLoginUIController::checkAndSpin() {
    StoreManager* store = GameController::Instance(engine()).storeManager.get();
    // startSpin stands last in the chain, so nothing is drawn or spent unless the price can be met
    // and the wheel is at rest: 2 coins stop here, 3 pass.
    if (store && store->GetTotalCoinsCount() >= kSpinCoinPrice && refBonus && !refBonus->spinning() &&
        startSpin(false))
        setButtons(false);
    playButtonClick(engine());
}

// The spend and the prize land in one frame's commit, so a killed run keeps both or neither.
bool DailyLoginUIController::startSpin(bool regular) {
    // The draw comes first, because refBonus->id is read as the new prize below and a refused turn
    // must leave the spin unspent.
    if (!refBonus || !refBonus->ChoiceRandom(regular))
        return false;
    spendSpin(regular);
    payPrize(refBonus->id);
    m_prizeToShow = refBonus->id;
    return true;
}

// Settles what one turn costs. A bought turn takes coins; a regular one takes a stored spin while
// spinsAvailable is above 0 and the free spin otherwise, so 2 stored spins go before the free one
// is touched. Only the free spin moves the login day on and counts for the achievement.
void DailyLoginUIController::spendSpin(bool regular) {
    StoreManager* store = GameController::Instance(engine()).storeManager.get();
    if (!regular) {
        if (store)
            store->consumeCoins(kSpinCoinPrice);
    } else if (spinsAvailable <= 0) {
        if (DailyLoginManager* login = GameController::Instance(engine()).dailyLoginManager.get())
            login->UpdateNextDay();
        if (AchievementsManager* achievements = GameController::Instance(engine()).achievementManager.get())
            achievements->updateAchievement(kFreeSpinAchievementType);
    } else if (store) {
        store->consumeSpin();
    }
}

void DailyLoginUIController::spinComplete(int choice, bool) {
    // Nothing is paid here because startSpin already did it; going through showRewardPopUp instead
    // would pay the same prize twice.
    m_prizeToShow = 0;
    showPrize(choice);
}

void DailyLoginUIController::showRewardPopUp(int id) {
    payPrize(id);
    showPrize(id);
}

void DailyLoginUIController::showPrize(int id) {
    if (const WheelPrize* prize = findPrize(prizes, id); prize && rewardText)
        rewardText->text = prize->message;
    if (rewardPanel)
        rewardPanel->setActive(true);
    // After the prize, so a won spin already counts for Play and the counter.
    if (StoreManager* store = GameController::Instance(engine()).storeManager.get())
        spinsAvailable = store->GetTotalSpins();
    refreshButtons();
    refreshCounter();
}

// Inside the class the bare name means this method, so the call below needs vexo:: to reach the
// free function. Without a store nothing is paid.
void DailyLoginUIController::payPrize(int id) {
    StoreManager* store = GameController::Instance(engine()).storeManager.get();
    // An id the table does not hold pays nothing.
    if (const WheelPrize* prize = findPrize(prizes, id); store && prize)
        vexo::payPrize(*store, *prize);
}

void DailyLoginUIController::rewardOK() {
    if (rewardPanel)
        rewardPanel->setActive(false);
    if (SoundController* sound = GameController::Instance(engine()).soundController.get())
        sound->PlayClaimSound();
    raiseStoreUpdate();
}

} // namespace vexo
