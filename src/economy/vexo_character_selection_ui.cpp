/*
 * Drives the character screen on top of the carousel base. A shown entry flows from the catalogue
 * into the rows, the price and the marks, and an owned one is also copied into the selection and
 * the player data. Purchases go the other way, changing the catalogue or its ownership and then
 * asking the store to refresh. bindCatalogue() fills the manager reference that the other
 * overrides use unchecked, so binding has to come first.
 */
#include "economy/vexo_character_selection_ui.h"

#include <cmath>
#include <numbers>

#include "core/game_controller.h"
#include "economy/global_player_data.h"
#include "economy/loadout_common.h"
#include "economy/store_ui_controller.h"
#include "economy/vexo_character_manager.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace vexo {

void UpgradeItemCharacterUI::setDetails(const UpgradeItemCharacter& refItem, bool wholeCharacterMode) {
    // Row buttons and the whole-character button exclude each other: in whole-character mode a row
    // hides its button even below the top level.
    isSingleItemUpgradeAble = !wholeCharacterMode;
    if (itemName)
        itemName->text = refItem.name;
    showOwned(refItem, isSingleItemUpgradeAble);
}

void UpgradeItemCharacterUI::upgradeBtnPressed() {
    if (characterSelectionUI)
        characterSelectionUI->UpgradeByItem(item);
}

void CharacterRotation::update() {
    const Input& input = engine().service<Input>();
    const float dt = engine().time().deltaTime;
    const auto& touches = input.touches();
    // At speed 2, a finger moving 10 units right in a 0.02 s frame turns the stand by 10 * 2 *
    // -0.8 * 0.02 = -0.32 degrees.
    if (!touches.empty() && touches.front().phase == TouchPhase::Moved)
        angle += touches.front().deltaPosition.x * speed * -0.8f * dt;
    else
        angle += speed * -0.1f * dt;
    Vec3 scale = transform().localScale();
    // Between 90 and 270 degrees the cosine is negative, so the picture is mirrored; at 90 it
    // narrows to nothing.
    scale.x = std::cos(angle * std::numbers::pi_v<float> / 180.0f);
    transform().setLocalScale(scale);
}

int32_t VexoCharacterSelectionUI::bindCatalogue() {
    if (!characterManager)
        characterManager = GameController::Instance(engine()).vexoCharacterManager;
    return characterManager ? static_cast<int32_t>(characterManager->characterModels.size()) : 0;
}

bool VexoCharacterSelectionUI::owns(int32_t id) const { return characterManager->GetIsCharacterUnlocked(id); }

LoadoutCarousel::Entry VexoCharacterSelectionUI::entry(int32_t id) {
    const CharacterModel& character = characterManager->GetCharacterModelWithId(id);
    return {character.name, character.characterCost};
}

void VexoCharacterSelectionUI::showEntry(int32_t id, bool owned) {
    CharacterModel& character = characterManager->GetCharacterModelWithId(id);
    setActive(nextBtn, owned);
    setActive(upgradeBtn, owned && isWholeCharacterUpgradeable);
    showRows(upgradeItemsArray, character.upgradeItems, owned, isWholeCharacterUpgradeable);
    if (owned) {
        // This is a copy with the levels of this moment, so levels bought later reach it when the
        // entry is shown again.
        characterManager->selectedCharacter = character;
        GlobalPlayerData& player = GlobalPlayerData::of(engine());
        player.Player1Prefab = character.characterPrefab;
        player.PlayerHUDPortrait = character.PlayerHUDPortrait;
        player.PlayerName = character.name;
    }
    if (upgradeCost)
        upgradeCost->text = std::to_string(nextLevelsCost(character.upgradeItems));
    showOnly(selectedMarks, id);
}

void VexoCharacterSelectionUI::CharacterBuyClicked() {
    if (!bind())
        return;
    buy(entry(currentCharacterId).price, [&] { characterManager->PurchaseCharacter(currentCharacterId); });
    raiseStoreUpdate(engine());
}

void VexoCharacterSelectionUI::UpgradeByItem(const UpgradeItemCharacter& item) {
    // The item comes from the row's own copy, so only its id is used and the level is bought on
    // the catalogue's character.
    if (!shownOwned() ||
        buyLevel(characterManager->GetCharacterModelWithId(currentCharacterId), item.id) == Purchase::NotOffered)
        return;
    StoreUIController::refreshAfterPurchase(engine());
}

void VexoCharacterSelectionUI::Upgrade() {
    if (!shownOwned())
        return;
    CharacterModel& character = characterManager->GetCharacterModelWithId(currentCharacterId);
    if (allAtMaximum(character.upgradeItems))
        return;
    buy(nextLevelsCost(character.upgradeItems), [&] {
        character.BuyAllUpgrades(engine().prefs());
        character.updateAllValues();
    });
    StoreUIController::refreshAfterPurchase(engine());
}

} // namespace vexo
