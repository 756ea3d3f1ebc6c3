#pragma once
// The weapon screen: one gun of the catalogue at a time, its name and six upgrade rows. A
// locked gun shows its price and a buy button; an owned gun offers each row's next level.
// Everything is paid in cash through the ledger.
#include <cstdint>
#include <vector>

#include "economy/upgrade_item.h"
#include "economy/upgrade_row_ui.h"
#include "platform/engine/engine.h"

namespace vexo {

class LoadingGamePlay;
class StoreManager;
class Text;
class WeaponManagerStore;
class WeaponsUIController;

class UpgradeItemUI : public UpgradeRowUI<UpgradeItem> {
public:
    Ref<WeaponsUIController> weaponsUI;

    void setDetails(const UpgradeItem& refItem) { showOwned(refItem, true); }
    void ShowLockedDetails(const UpgradeItem& refItem) { showLocked(refItem); }
    void upgradeBtnPressed();
};

class WeaponsUIController : public Component {
public:
    int32_t currentGunId = 0;
    Ref<WeaponManagerStore> weaponManager;
    Ref<StoreManager> storeManager;
    std::vector<Ref<GameObject>> guns;
    Ref<GameObject> purchaseBtn;
    Ref<Text> purchaseCost;
    Ref<Text> GunName;
    std::vector<Ref<UpgradeItemUI>> upgradeItemsArray;
    // One mark per gun, shown on the carried gun.
    std::vector<Ref<GameObject>> selectedItem;
    // "Carried: " and the carried gun's name.
    Ref<Text> carriedGunText;
    // Shown over each gun's thumbnail while it is locked.
    std::vector<Ref<GameObject>> lockMarks;
    Ref<LoadingGamePlay> loadingGamePlay;

    void onEnable() override;

    void UpdateUIDetails();
    void RightClicked();
    void LeftClicked();
    void GunClicked(int32_t id);
    void GunBuyClicked();
    void setSelectedItem();
    void UpgradePressed(const UpgradeItem& item);
    void NextClicked();

private:
    bool bind();
    void browseTo(int32_t id);
};

} // namespace vexo
