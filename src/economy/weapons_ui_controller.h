#pragma once
// The weapon screen: one gun of the catalogue at a time, its name and six upgrade rows. A
// locked gun shows its price and a buy button; an owned gun offers each row's next level.
// Everything is paid in cash through the ledger.
#include <cstdint>
#include <vector>

#include "economy/loadout_carousel.h"
#include "economy/upgrade_item.h"
#include "economy/upgrade_row_ui.h"

namespace vexo {

class WeaponManagerStore;
class WeaponsUIController;

class UpgradeItemUI : public UpgradeRowUI<UpgradeItem> {
public:
    Ref<WeaponsUIController> weaponsUI;

    void setDetails(const UpgradeItem& refItem) { showOwned(refItem, true); }
    void ShowLockedDetails(const UpgradeItem& refItem) { showLocked(refItem); }
    void upgradeBtnPressed();
};

class WeaponsUIController : public LoadoutCarousel {
public:
    int32_t currentGunId = 0;
    Ref<WeaponManagerStore> weaponManager;
    std::vector<Ref<GameObject>> guns;
    Ref<Text> GunName;
    std::vector<Ref<UpgradeItemUI>> upgradeItemsArray;
    // One mark per gun, shown on the carried gun.
    std::vector<Ref<GameObject>> selectedItem;
    // "Carried: " and the carried gun's name.
    Ref<Text> carriedGunText;

    WeaponsUIController() : LoadoutCarousel("Gun") {}

    void GunClicked(int32_t id) { entryClicked(id); }
    void GunBuyClicked();
    void setSelectedItem();
    void UpgradePressed(const UpgradeItem& item);

private:
    Shown shown() override { return {currentGunId, guns, GunName}; }
    int32_t bindCatalogue() override;
    bool owns(int32_t id) const override;
    Entry entry(int32_t id) override;
    void showEntry(int32_t id, bool owned) override;
};

} // namespace vexo
