/*
 * Shows the calendar as a row of cards, pays the current day and opens the screen when a bonus
 * falls due. The cards are rebuilt from the manager on each enable, and collecting pays first and
 * advances the calendar afterwards. The opener works apart from the screen: it polls the manager
 * and switches screens only while the main menu shows, otherwise holding the request until it
 * does.
 */
#include "retention/daily_bonus_ui_controller.h"

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "platform/base/saturating.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "retention/daily_bonus_manager.h"
#include "ui/menu_links.h"
#include "ui/rewardpopup_ui_controller.h"
#include "ui/sound_controller.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {
std::string imageOf(const std::vector<std::string>& images, int kind) {
    // A kind outside the list gives an empty string instead of reading past the end.
    return kind >= 0 && static_cast<size_t>(kind) < images.size() ? images[static_cast<size_t>(kind)] : std::string();
}

} // namespace

void DailyBonusRewardItemUI::setData(const DailyBonusRewardItem* bItem) {
    if (!bItem) {
        Debug::log("VEXO :  Daily bonus Reward Item is null");
        return;
    }
    refItem = *bItem;
    int shown = 0;
    // A card has room for one reward, so the first non-zero kind is shown: {0, 50, 1, 0} shows 50
    // coins, though CollectReward pays the medi pack too. If all are zero, the card shows 0 cash.
    for (int kind = 0; kind < DailyBonusRewardItem::KindCount; ++kind)
        if (bItem->amount(kind) != 0) {
            shown = kind;
            break;
        }
    if (dayText)
        dayText->text = "DAY " + std::to_string(bItem->id);
    if (rewardImg)
        rewardImg->sprite = imageOf(rewardImages, shown);
    if (rewardVal)
        rewardVal->text = std::to_string(bItem->amount(shown));
}

void DailyBonusRewardItemUI::showState(State state) {
    if (tile)
        tile->sprite = state == State::Today ? kTodaySprite : state == State::Claimed ? kClaimedSprite : kTileSprite;
    if (status)
        status->text = state == State::Today      ? "TODAY"
                       : state == State::Claimed  ? "CLAIMED"
                       : state == State::Tomorrow ? "TOMORROW"
                                                  : "";
    if (claimedMark)
        claimedMark->setActive(state == State::Claimed);
}

int DailyBonusUIController::firstShownDay(const DailyBonusManager& manager) {
    // With currentDay 3 the row starts at 3 while the bonus is ready and at 2 after a claim. On
    // day 1 there is no earlier day to show.
    return manager.bonusReady || manager.currentDay <= 1 ? manager.currentDay : manager.currentDay - 1;
}

void DailyBonusUIController::awake() { field("currentDay", currentDay, Access::ReadOnly); }

void DailyBonusUIController::onEnable() {
    dailyBonusManager = GameController::Instance(engine()).dailyBonusManager;
    DailyBonusManager* manager = dailyBonusManager.get();
    if (!manager)
        return;
    currentDay = manager->currentDay;
    const int first = firstShownDay(*manager);
    using State = DailyBonusRewardItemUI::State;
    for (size_t i = 0; i < listOfItemUI.size(); ++i)
        if (DailyBonusRewardItemUI* card = listOfItemUI[i].get()) {
            // The saturating add keeps the day from overflowing when the stored day is near the
            // integer limit.
            const int day = saturatingAdd(first, static_cast<int32_t>(i));
            const DailyBonusRewardItem* item = manager->getItemByDay(day);
            // A card beyond the calendar's end is hidden, so the old content that setData leaves
            // in it is not seen.
            card->gameObject().setActive(item != nullptr);
            card->setData(item);
            // With currentDay 3 and nothing ready, days 2, 3 and 4 read Claimed, Tomorrow and
            // Later; once the bonus is ready, day 3 reads Today.
            card->showState(day < currentDay                                ? State::Claimed
                            : day > currentDay                              ? State::Later
                            : manager->bonusReady                           ? State::Today
                                                                            : State::Tomorrow);
        }
    // Has to follow the loop, because it lays out the cards that are active by then.
    centreShownCards();
    // Nothing to collect until the day comes: the button says so by its look.
    if (collectButton)
        collectButton->interactable = manager->bonusReady && manager->getItemByDay(currentDay) != nullptr;
}

void DailyBonusUIController::centreShownCards() {
    std::vector<RectTransform*> shown;
    for (const Ref<DailyBonusRewardItemUI>& card : listOfItemUI)
        if (card && card->gameObject().activeSelf())
            if (RectTransform* rt = rectTransformOf(card->gameObject()))
                shown.push_back(rt);
    // Three cards with a step of 200 sit at -200, 0 and 200, two at -100 and 100. The size test
    // stops the unsigned 0 - 1 from wrapping to a huge number when no card is shown.
    const float firstX = -cardStep * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0) / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->setAnchoredPosition({firstX + cardStep * static_cast<float>(i), shown[i]->anchoredPosition().y});
}

void DailyBonusUIController::onDisable() {
    if (rewardClaimUI)
        rewardClaimUI->setActive(false);
}

void DailyBonusUIController::CollectReward() {
    DailyBonusManager* manager = dailyBonusManager.get();
    const DailyBonusRewardItem* item = manager ? manager->getItemByDay(currentDay) : nullptr;
    // Readiness is asked of the manager, not of the button's look, so a stale button cannot
    // collect.
    if (!item || !manager->bonusReady) {
        if (item)
            Debug::log("VEXO :: daily bonus not ready : back to the main menu");
        showMainMenu(engine());
        return;
    }
    StoreManager* store = GameController::Instance(engine()).storeManager.get();
    auto* popup = rewardClaimUI ? rewardClaimUI->getComponent<RewardpopupUIController>() : nullptr;
    // Each non-zero kind is paid and passed to the popup in turn, so one day can give several
    // rewards.
    for (int kind = 0; kind < DailyBonusRewardItem::KindCount; ++kind) {
        const int32_t amount = item->amount(kind);
        if (amount == 0)
            continue;
        if (store) {
            switch (kind) {
            case DailyBonusRewardItem::Cash: store->addCash(amount); break;
            case DailyBonusRewardItem::Coins: store->addCoins(amount); break;
            case DailyBonusRewardItem::MediPacks: store->GiveMediPack(amount); break;
            case DailyBonusRewardItem::Spins: store->addSpins(amount); break;
            default: break;
            }
        }
        if (popup)
            popup->enableAndSet(imageOf(rewardImages, kind), kind == DailyBonusRewardItem::Coins ? 1 : 0, amount);
    }
    // Comes after the payout and clears bonusReady, so another call ends at the check above. This
    // screen's own currentDay stays on the collected day until the next enable.
    manager->UpdateNextDay();
    // A second press before the popup leads away pays nothing.
    if (collectButton)
        collectButton->interactable = false;
    if (SoundController* sound = GameController::Instance(engine()).soundController.get())
        sound->PlayClaimSound();
    if (EventManager* events = GameController::Instance(engine()).eventManager.get())
        events->UpdateStoreUI();
}

void DailyBonusOpener::start() {
    // These names must match the strings given to invoke and invokeRepeating below.
    expose("checkBonus", &DailyBonusOpener::checkBonus);
    expose("openOverMainMenu", &DailyBonusOpener::openOverMainMenu);
    // A moment after the menu's first frame, so the screens around (the top bar) are set
    // up for the switch.
    DailyBonusManager* manager = GameController::Instance(engine()).dailyBonusManager.get();
    if (manager && manager->bonusReady)
        invoke("openOverMainMenu", kOpenDelay);
    invokeRepeating("checkBonus", kCheckPeriod, kCheckPeriod);
}

void DailyBonusOpener::checkBonus() {
    // Only a day that comes while the menu shows opens the screen again: a bonus the player
    // left uncollected waits for the menu's next start.
    DailyBonusManager* manager = GameController::Instance(engine()).dailyBonusManager.get();
    // dayHasCome leaves the manager's fields alone, so polling changes nothing until a day has
    // passed; checkForDay then updates them and sets bonusReady, which silences later polls until
    // the bonus is collected.
    if (!manager || manager->bonusReady || !manager->dayHasCome())
        return;
    manager->checkForDay();
    if (manager->bonusReady)
        openOverMainMenu();
}

void DailyBonusOpener::update() {
    // Retries a held request each frame until the main menu shows. If the bonus is no longer ready
    // by then, the request is dropped.
    if (!m_openOnMainMenu)
        return;
    DailyBonusManager* manager = GameController::Instance(engine()).dailyBonusManager.get();
    if (manager && manager->bonusReady)
        openOverMainMenu();
    else
        m_openOnMainMenu = false;
}

void DailyBonusOpener::openOverMainMenu() {
    auto* screens = engine().findObjectOfType<UIScreensHandler>();
    if (!screens)
        return;
    // Over another screen this only sets the flag for update to act on; over the main menu it
    // clears the flag and switches at once. Clearing it keeps update from reopening the screen
    // after the player leaves it.
    m_openOnMainMenu = screens->screenId != ScreenId::MainMenu;
    if (!m_openOnMainMenu)
        screens->setScreen(ScreenId::DailyBonus);
}

} // namespace vexo
