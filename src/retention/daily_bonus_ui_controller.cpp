#include "retention/daily_bonus_ui_controller.h"

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "retention/daily_bonus_manager.h"
#include "ui/rewardpopup_ui_controller.h"
#include "ui/sound_controller.h"
#include "ui/menu_links.h"
#include "ui/ui_screens_handler.h"
#include "platform/base/saturating.h"

namespace vexo {

namespace {
std::string imageOf(const std::vector<std::string>& images, int kind) {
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

void DailyBonusUIController::awake() { field("currentDay", currentDay, Access::ReadOnly); }

void DailyBonusUIController::onEnable() {
    dailyBonusManager = GameController::Instance(engine()).dailyBonusManager;
    DailyBonusManager* manager = dailyBonusManager.get();
    if (!manager)
        return;
    currentDay = manager->currentDay;
    for (size_t i = 0; i < listOfItemUI.size(); ++i)
        if (DailyBonusRewardItemUI* card = listOfItemUI[i].get()) {
            const DailyBonusRewardItem* item = manager->getItemByDay(saturatingAdd(currentDay, static_cast<int32_t>(i)));
            card->gameObject().setActive(item != nullptr);
            card->setData(item);
        }
    if (collectButton)
        collectButton->interactable = true;
}

void DailyBonusUIController::onDisable() {
    if (rewardClaimUI)
        rewardClaimUI->setActive(false);
}

void DailyBonusUIController::CollectReward() {
    DailyBonusManager* manager = dailyBonusManager.get();
    const DailyBonusRewardItem* item = manager ? manager->getItemByDay(currentDay) : nullptr;
    if (!item || !manager->bonusReady) {
        if (item)
            Debug::log("VEXO :: daily bonus not ready : back to the main menu");
        showMainMenu(engine());
        return;
    }
    StoreManager* store = GameController::Instance(engine()).storeManager.get();
    auto* popup = rewardClaimUI ? rewardClaimUI->getComponent<RewardpopupUIController>() : nullptr;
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
    if (!manager || manager->bonusReady || !manager->dayHasCome())
        return;
    manager->checkForDay();
    if (manager->bonusReady)
        openOverMainMenu();
}

void DailyBonusOpener::update() {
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
    m_openOnMainMenu = screens->screenId != ScreenId::MainMenu;
    if (!m_openOnMainMenu)
        screens->setScreen(ScreenId::DailyBonus);
}

} // namespace vexo
