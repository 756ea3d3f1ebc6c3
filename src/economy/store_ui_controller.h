#pragma once
// The store screen: medipack packs for cash, missile and air strike packs for coins,
// armour packs bought once for cash and then equipped (one at a time, or none). Pages with
// tabs, a back action and a continue button; the copy in the stage scene (`isGamePlay`)
// closes back to play. Totals refresh on the store update event while the screen is shown.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class Image;
class LoadingGamePlay;
class StoreManager;
class Text;

class StoreUIController : public Component {
public:
    enum ArmourFace { Equip = 0, Equipped = 1, Buy = 2 };
    // Pages whose Back stays in the store: one leads back to the page shown before it, the
    // other to the armour page; Back on a page above the latter does nothing.
    static constexpr int32_t kArmourPage = 0;
    static constexpr int32_t kBackToPreviousPage = 5;
    static constexpr int32_t kBackToArmourPage = 7;
    // The arrows cycle through the first three armour packs only.
    static constexpr int32_t kArmourBrowseCount = 3;

    std::vector<Ref<GameObject>> storeScreens;
    Ref<Text> mediPackTotalCount;
    Ref<Text> mediPackSingleCost;
    Ref<Text> mediPackSingleValue;
    std::vector<Ref<GameObject>> mediItemsBig;
    std::vector<Ref<GameObject>> mediSelectedItem;
    int32_t mediPackIndex = 0;
    Ref<Text> missilePackTotalCount;
    Ref<Text> airStrikePackTotalCount;
    std::array<std::string, 3> armourEquippedTextures{"ui/button-secondary", "ui/button-success", "ui/button"};
    std::vector<Ref<GameObject>> armourEquppedText;
    std::vector<Ref<Image>> armourEquipBtns;
    Ref<Image> armourEquipBtnNew;
    Ref<Text> armourPackSingleCost;
    Ref<Text> armourSingleValue;
    std::vector<Ref<GameObject>> armourItemsBig;
    std::vector<Ref<GameObject>> armourSelectedItem;
    int32_t armourPackIndex = 0;
    std::vector<Ref<GameObject>> selectedPanel;
    int32_t storeScreenId = 1;
    int32_t previousScreenId = 1;
    Ref<StoreManager> refStoreManager;
    Ref<GameObject> continueBtn;
    bool isGamePlay = false;
    Ref<LoadingGamePlay> loadingGamePlay;
    // The labels of each pack's tile, by pack, written from the ledger's tables.
    struct PackLabels {
        Ref<Text> cost;
        Ref<Text> count;
    };
    std::vector<PackLabels> mediPackTiles;
    std::vector<PackLabels> missilePackTiles;
    std::vector<PackLabels> airStrikePackTiles;
    std::vector<PackLabels> armourPackTiles;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void MainScreenitemClicked(int32_t page);
    void BackClicked();
    void ContinuePressed();
    void startClicked();
    void MediPackLeftClicked();
    void MediPackRightClicked();
    void MediPackClicked(int32_t pack);
    void MediPackBuyClicked();
    void MissilePackClicked(int32_t pack);
    void AirStrikePackClicked(int32_t pack);
    void ArmourPackLeftClicked();
    void ArmourRightClicked();
    void ArmourPackClicked(int32_t pack);
    void ArmourPackBuyClicked(int32_t button);
    // The main buy/equip button: the selected pack's own small button.
    void ArmourPackBuySelected() { ArmourPackBuyClicked(armourPackIndex); }

    void UpdateUI();
    void notEnoughCoins();

    // For the weapon and character screens: the not-enough-cash window of the store screen
    // when one is up, otherwise the same window over `screen`'s parent.
    static void openNotEnoughCash(GameObject& screen);
    // After their purchases: the store update event, then an active store screen's totals.
    static void refreshAfterPurchase(Engine& engine);

private:
    StoreManager& ledger();
    void setInitialValues();
    void showPage(int32_t page, bool shown);
    void highlightTab(int32_t page);
    void showMediPack();
    void showArmourPack();
    void setArmourFace(Image* button, ArmourFace face);
    void showArmourLabel(ArmourFace face);
    void equipArmour(int32_t previous);
    // Missiles and air strikes: a pack for coins, then `give` its count.
    void buyCoinPack(const std::vector<int32_t>& prices, const std::vector<int32_t>& counts, int32_t pack,
                     void (StoreManager::*give)(int32_t));

    ScopedConnection m_refresh; // while shown
};

} // namespace vexo
