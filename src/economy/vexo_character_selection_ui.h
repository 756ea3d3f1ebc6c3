#pragma once
// The character screen: one character of the catalogue at a time on a turning stand, its
// name and its upgrade rows. Showing an owned character makes it the one taken into play;
// a locked one shows its price and a buy button. Upgrades raise the whole character at
// once (`isWholeCharacterUpgradeable`) or one row at a time.
#include <cstdint>
#include <vector>

#include "economy/upgrade_item_character.h"
#include "economy/upgrade_row_ui.h"
#include "platform/engine/engine.h"

namespace vexo {

class LoadingGamePlay;
class StoreManager;
class Text;
class VexoCharacterManager;
class VexoCharacterSelectionUI;

class UpgradeItemCharacterUI : public UpgradeRowUI<UpgradeItemCharacter> {
public:
    Ref<VexoCharacterSelectionUI> characterSelectionUI;
    Ref<Text> itemName;
    bool isSingleItemUpgradeAble = false;

    void setDetails(const UpgradeItemCharacter& refItem, bool wholeCharacterMode);
    void ShowLockedDetails(const UpgradeItemCharacter& refItem) { showLocked(refItem); }
    void upgradeBtnPressed();
};

// Turns the stand about its vertical axis: with a finger, by the finger's sideways
// movement; without, slowly on its own. Drawn in 2D as a horizontal scale by the cosine.
class CharacterRotation : public Component {
public:
    float speed = 2.0f;
    float angle = 0.0f; // degrees about the vertical axis

    void update() override;
};

class VexoCharacterSelectionUI : public Component {
public:
    bool isWholeCharacterUpgradeable = true;
    int32_t currentCharacterId = 0;
    Ref<VexoCharacterManager> characterManager;
    Ref<StoreManager> storeManager;
    std::vector<Ref<GameObject>> characters;
    Ref<GameObject> purchaseBtn;
    Ref<GameObject> nextBtn;
    Ref<GameObject> upgradeBtn;
    Ref<Text> purchaseCost;
    Ref<Text> characterName;
    std::vector<Ref<UpgradeItemCharacterUI>> upgradeItemsArray;
    Ref<LoadingGamePlay> loadingGamePlay;
    // The whole-character price on the upgrade button; on the thumbnails, a lock over each
    // locked one and a mark behind the one shown.
    Ref<Text> upgradeCost;
    std::vector<Ref<GameObject>> lockMarks;
    std::vector<Ref<GameObject>> selectedMarks;

    void onEnable() override;

    void UpdateUIDetails();
    void RightClicked();
    void LeftClicked();
    void CharacterClicked(int32_t id);
    void CharacterBuyClicked();
    void UpgradeByItem(const UpgradeItemCharacter& item);
    void Upgrade();
    void NextClicked();

private:
    bool bind();
    void browseTo(int32_t id);
};

} // namespace vexo
