/*
 * Runs the weapon screen on the carousel base. Showing a gun fills its rows and, if it is owned,
 * stores it as the carried gun before the marks are redrawn from the store. Purchases report
 * progress only when they went through, and then the store is asked to refresh.
 */
#include "economy/weapons_ui_controller.h"

#include "core/game_controller.h"
#include "core/progress_reports.h"
#include "economy/loadout_common.h"
#include "economy/store_ui_controller.h"
#include "economy/weapon_manager_store.h"
#include "platform/ui/text.h"

namespace vexo {

namespace {
constexpr int kGunBoughtAchievement = 4;
constexpr int kUpgradeTask = 4;
} // namespace

void UpgradeItemUI::upgradeBtnPressed() {
    if (weaponsUI)
        weaponsUI->UpgradePressed(item);
}

int32_t WeaponsUIController::bindCatalogue() {
    if (!weaponManager)
        weaponManager = GameController::Instance(engine()).weaponManager;
    return weaponManager ? static_cast<int32_t>(weaponManager->gunModels.size()) : 0;
}

bool WeaponsUIController::owns(int32_t id) const { return weaponManager->GetIsGunUnlocked(id); }

LoadoutCarousel::Entry WeaponsUIController::entry(int32_t id) {
    const GunModel& gun = weaponManager->GetGunModelWithId(id);
    return {gun.name, gun.weaponCost};
}

void WeaponsUIController::showEntry(int32_t id, bool owned) {
    showRows(upgradeItemsArray, weaponManager->GetGunModelWithId(id).upgradeItems, owned);
    // Showing an owned gun makes it the one carried into the stage, as the character
    // screen does with characters.
    if (owned)
        weaponManager->SetSelectedGun(id);
    setSelectedItem();
}

void WeaponsUIController::setSelectedItem() {
    // This method is public and may be called before the screen has its catalogue, so it binds for
    // itself.
    if (!bind())
        return;
    // The mark follows the stored gun, not the one on screen: with locked gun 3 shown and owned
    // gun 1 stored, it stays on gun 1.
    const int32_t carried = weaponManager->GetSelectedGun();
    showOnly(selectedItem, carried);
    if (carriedGunText)
        carriedGunText->text = "Carried: " + weaponManager->GetGunModelWithId(carried).name;
}

void WeaponsUIController::GunBuyClicked() {
    if (!bind())
        return;
    if (buy(entry(currentGunId).price, [&] { weaponManager->PurchaseGun(currentGunId); }) == Purchase::Bought)
        ProgressReports::of(engine()).unlockPlatformAchievement.emit(kGunBoughtAchievement);
    StoreUIController::refreshAfterPurchase(engine());
}

void WeaponsUIController::UpgradePressed(const UpgradeItem& item) {
    if (!shownOwned())
        return;
    const Purchase purchase = buyLevel(weaponManager->GetGunModelWithId(currentGunId), item.id);
    // An upgrade that was not offered ends here without a refresh; other outcomes refresh the
    // store, but only Bought advances the task.
    if (purchase == Purchase::NotOffered)
        return;
    if (purchase == Purchase::Bought)
        ProgressReports::of(engine()).updateTask.emit(kUpgradeTask);
    StoreUIController::refreshAfterPurchase(engine());
}

} // namespace vexo
