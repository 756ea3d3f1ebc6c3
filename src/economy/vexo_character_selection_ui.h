#pragma once
// The character screen: one character of the catalogue at a time on a turning stand, its
// name and its upgrade rows. Showing an owned character makes it the one taken into play;
// a locked one shows its price and a buy button. Upgrades raise the whole character at
// once (`isWholeCharacterUpgradeable`) or one row at a time.
#include <cstdint>
#include <vector>

#include "economy/loadout_carousel.h"
#include "economy/upgrade_item_character.h"
#include "economy/upgrade_row_ui.h"

namespace vexo {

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

class VexoCharacterSelectionUI : public LoadoutCarousel {
public:
    bool isWholeCharacterUpgradeable = true;
    int32_t currentCharacterId = 0;
    Ref<VexoCharacterManager> characterManager;
    std::vector<Ref<GameObject>> characters;
    Ref<GameObject> nextBtn;
    Ref<GameObject> upgradeBtn;
    Ref<Text> characterName;
    std::vector<Ref<UpgradeItemCharacterUI>> upgradeItemsArray;
    // The whole-character price on the upgrade button; on the thumbnails, a mark behind the
    // one shown.
    Ref<Text> upgradeCost;
    std::vector<Ref<GameObject>> selectedMarks;

    VexoCharacterSelectionUI() : LoadoutCarousel("Character") {}

    void CharacterClicked(int32_t id) { entryClicked(id); }
    void CharacterBuyClicked();
    void UpgradeByItem(const UpgradeItemCharacter& item);
    void Upgrade();

private:
    Shown shown() override { return {currentCharacterId, characters, characterName}; }
    int32_t bindCatalogue() override;
    bool owns(int32_t id) const override;
    Entry entry(int32_t id) override;
    void showEntry(int32_t id, bool owned) override;
};

} // namespace vexo
