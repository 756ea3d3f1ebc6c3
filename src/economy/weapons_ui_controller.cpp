#include "economy/weapons_ui_controller.h"

#include "core/game_controller.h"
#include "ui/loading_game_play.h"
#include "core/progress_reports.h"
#include "economy/loadout_common.h"
#include "economy/store_manager.h"
#include "economy/store_ui_controller.h"
#include "economy/weapon_manager_store.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"
#include "ui/hub_shortcuts.h"

namespace vexo {

namespace {
constexpr int kGunBoughtAchievement = 4;
constexpr int kUpgradeTask = 4;
} // namespace

void UpgradeItemUI::upgradeBtnPressed() {
    if (weaponsUI)
        weaponsUI->UpgradePressed(item);
}

bool WeaponsUIController::bind() {
    GameController& hub = GameController::Instance(engine());
    if (!weaponManager)
        weaponManager = hub.weaponManager;
    if (!storeManager)
        storeManager = hub.storeManager;
    return weaponManager && storeManager && !weaponManager->gunModels.empty();
}

void WeaponsUIController::onEnable() {
    if (bind())
        UpdateUIDetails();
}

void WeaponsUIController::UpdateUIDetails() {
    if (!bind())
        return;
    const int32_t count = static_cast<int32_t>(weaponManager->gunModels.size());
    currentGunId = wrapIndex(currentGunId, count);
    GunModel& gun = weaponManager->GetGunModelWithId(currentGunId);
    const bool owned = weaponManager->GetIsGunUnlocked(currentGunId);
    if (!guns.empty())
        showOnly(guns, currentGunId);
    if (static_cast<size_t>(currentGunId) < guns.size())
        showLockedLook(guns[static_cast<size_t>(currentGunId)], !owned);
    setActive(purchaseBtn, !owned);
    if (!owned && purchaseCost)
        purchaseCost->text = std::to_string(gun.weaponCost);
    for (size_t i = 0; i < upgradeItemsArray.size() && i < gun.upgradeItems.size(); ++i) {
        if (!upgradeItemsArray[i])
            continue;
        if (owned)
            upgradeItemsArray[i]->setDetails(gun.upgradeItems[i]);
        else
            upgradeItemsArray[i]->ShowLockedDetails(gun.upgradeItems[i]);
    }
    if (GunName)
        GunName->text = gun.name;
    // Showing an owned gun makes it the one carried into the stage, as the character
    // screen does with characters.
    if (owned)
        weaponManager->SetSelectedGun(currentGunId);
    for (size_t i = 0; i < lockMarks.size(); ++i)
        setActive(lockMarks[i], !weaponManager->GetIsGunUnlocked(static_cast<int32_t>(i)));
    setSelectedItem();
}

void WeaponsUIController::browseTo(int32_t id) {
    currentGunId = id;
    UpdateUIDetails();
    Debug::log("Gun id " + std::to_string(currentGunId));
    playButtonClick(engine());
}

void WeaponsUIController::RightClicked() {
    if (bind())
        browseTo(wrapIndex(currentGunId + 1, static_cast<int32_t>(weaponManager->gunModels.size())));
}

void WeaponsUIController::LeftClicked() {
    if (bind())
        browseTo(wrapIndex(currentGunId - 1, static_cast<int32_t>(weaponManager->gunModels.size())));
}

void WeaponsUIController::GunClicked(int32_t id) {
    if (id != currentGunId)
        browseTo(id);
}

void WeaponsUIController::setSelectedItem() {
    if (!bind())
        return;
    const int32_t carried = weaponManager->GetSelectedGun();
    showOnly(selectedItem, carried);
    if (carriedGunText)
        carriedGunText->text = "Carried: " + weaponManager->GetGunModelWithId(carried).name;
}

void WeaponsUIController::GunBuyClicked() {
    if (!bind())
        return;
    const int32_t price = weaponManager->GetGunModelWithId(currentGunId).weaponCost;
    if (storeManager->GetTotalCashCount() < price) {
        StoreUIController::openNotEnoughCash(gameObject());
    } else {
        weaponManager->PurchaseGun(currentGunId);
        storeManager->consumeCash(price);
        UpdateUIDetails();
        playStoreProduct(engine());
        ProgressReports::of(engine()).unlockPlatformAchievement.emit(kGunBoughtAchievement);
    }
    StoreUIController::refreshAfterPurchase(engine());
}

void WeaponsUIController::UpgradePressed(const UpgradeItem& item) {
    if (!bind())
        return;
    GunModel& gun = weaponManager->GetGunModelWithId(currentGunId);
    if (!weaponManager->GetIsGunUnlocked(currentGunId) || item.id < 0 ||
        static_cast<size_t>(item.id) >= gun.upgradeItems.size() || gun.upgradeItems[item.id].atMaximum())
        return;
    const int32_t price = gun.upgradeItems[item.id].nextLevelCost();
    if (storeManager->GetTotalCashCount() < price) {
        StoreUIController::openNotEnoughCash(gameObject());
    } else {
        gun.BuyUpgradeById(engine().prefs(), item.id);
        gun.updateAllValues();
        UpdateUIDetails();
        storeManager->consumeCash(price);
        playStoreProduct(engine());
        ProgressReports::of(engine()).updateTask.emit(kUpgradeTask);
    }
    StoreUIController::refreshAfterPurchase(engine());
}

void WeaponsUIController::NextClicked() {
    playButtonClick(engine());
    if (loadingGamePlay)
        loadingGamePlay->LoadScene();
}

} // namespace vexo
