#include "economy/vexo_character_selection_ui.h"

#include <cmath>
#include <numbers>

#include "core/game_controller.h"
#include "ui/loading_game_play.h"
#include "economy/global_player_data.h"
#include "economy/loadout_common.h"
#include "economy/store_manager.h"
#include "economy/store_ui_controller.h"
#include "economy/vexo_character_manager.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "ui/hub_shortcuts.h"

namespace vexo {

void UpgradeItemCharacterUI::setDetails(const UpgradeItemCharacter& refItem, bool wholeCharacterMode) {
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
    if (!touches.empty() && touches.front().phase == TouchPhase::Moved)
        angle += touches.front().deltaPosition.x * speed * -0.8f * dt;
    else
        angle += speed * -0.1f * dt;
    Vec3 scale = transform().localScale();
    scale.x = std::cos(angle * std::numbers::pi_v<float> / 180.0f);
    transform().setLocalScale(scale);
}

bool VexoCharacterSelectionUI::bind() {
    GameController& hub = GameController::Instance(engine());
    if (!characterManager)
        characterManager = hub.vexoCharacterManager;
    if (!storeManager)
        storeManager = hub.storeManager;
    return characterManager && storeManager && !characterManager->characterModels.empty();
}

void VexoCharacterSelectionUI::onEnable() {
    if (bind())
        UpdateUIDetails();
}

void VexoCharacterSelectionUI::UpdateUIDetails() {
    if (!bind())
        return;
    currentCharacterId = wrapIndex(currentCharacterId, static_cast<int32_t>(characterManager->characterModels.size()));
    CharacterModel& character = characterManager->GetCharacterModelWithId(currentCharacterId);
    const bool owned = characterManager->GetIsCharacterUnlocked(currentCharacterId);
    if (!characters.empty())
        showOnly(characters, currentCharacterId);
    if (static_cast<size_t>(currentCharacterId) < characters.size())
        showLockedLook(characters[static_cast<size_t>(currentCharacterId)], !owned);
    setActive(purchaseBtn, !owned);
    setActive(nextBtn, owned);
    setActive(upgradeBtn, owned && isWholeCharacterUpgradeable);
    for (size_t i = 0; i < upgradeItemsArray.size() && i < character.upgradeItems.size(); ++i) {
        if (!upgradeItemsArray[i])
            continue;
        if (owned)
            upgradeItemsArray[i]->setDetails(character.upgradeItems[i], isWholeCharacterUpgradeable);
        else
            upgradeItemsArray[i]->ShowLockedDetails(character.upgradeItems[i]);
    }
    if (owned) {
        characterManager->selectedCharacter = character;
        GlobalPlayerData& player = GlobalPlayerData::of(engine());
        player.Player1Prefab = character.characterPrefab;
        player.PlayerHUDPortrait = character.PlayerHUDPortrait;
        player.PlayerName = character.name;
    } else if (purchaseCost) {
        purchaseCost->text = std::to_string(character.characterCost);
    }
    if (upgradeCost)
        upgradeCost->text = std::to_string(nextLevelsCost(character.upgradeItems));
    if (characterName)
        characterName->text = character.name;
    for (size_t i = 0; i < lockMarks.size(); ++i)
        setActive(lockMarks[i], !characterManager->GetIsCharacterUnlocked(static_cast<int32_t>(i)));
    showOnly(selectedMarks, currentCharacterId);
}

void VexoCharacterSelectionUI::browseTo(int32_t id) {
    currentCharacterId = id;
    UpdateUIDetails();
    Debug::log("Character id " + std::to_string(currentCharacterId));
    playButtonClick(engine());
}

void VexoCharacterSelectionUI::RightClicked() {
    if (bind())
        browseTo(wrapIndex(currentCharacterId + 1, static_cast<int32_t>(characterManager->characterModels.size())));
}

void VexoCharacterSelectionUI::LeftClicked() {
    if (bind())
        browseTo(wrapIndex(currentCharacterId - 1, static_cast<int32_t>(characterManager->characterModels.size())));
}

void VexoCharacterSelectionUI::CharacterClicked(int32_t id) {
    if (id != currentCharacterId)
        browseTo(id);
}

void VexoCharacterSelectionUI::CharacterBuyClicked() {
    if (!bind())
        return;
    const int32_t price = characterManager->GetCharacterModelWithId(currentCharacterId).characterCost;
    if (storeManager->GetTotalCashCount() < price) {
        StoreUIController::openNotEnoughCash(gameObject());
    } else {
        characterManager->PurchaseCharacter(currentCharacterId);
        storeManager->consumeCash(price);
        UpdateUIDetails();
        playStoreProduct(engine());
    }
    raiseStoreUpdate(engine());
}

void VexoCharacterSelectionUI::UpgradeByItem(const UpgradeItemCharacter& item) {
    if (!bind() || !characterManager->GetIsCharacterUnlocked(currentCharacterId))
        return;
    CharacterModel& character = characterManager->GetCharacterModelWithId(currentCharacterId);
    if (item.id < 0 || static_cast<size_t>(item.id) >= character.upgradeItems.size() ||
        character.upgradeItems[item.id].atMaximum())
        return;
    const int32_t price = character.upgradeItems[item.id].nextLevelCost();
    if (storeManager->GetTotalCashCount() < price) {
        StoreUIController::openNotEnoughCash(gameObject());
    } else {
        character.BuyUpgradeById(engine().prefs(), item.id);
        character.updateAllValues();
        UpdateUIDetails();
        storeManager->consumeCash(price);
        playStoreProduct(engine());
    }
    StoreUIController::refreshAfterPurchase(engine());
}

void VexoCharacterSelectionUI::Upgrade() {
    if (!bind() || !characterManager->GetIsCharacterUnlocked(currentCharacterId))
        return;
    CharacterModel& character = characterManager->GetCharacterModelWithId(currentCharacterId);
    if (allAtMaximum(character.upgradeItems))
        return;
    const int32_t total = nextLevelsCost(character.upgradeItems);
    if (storeManager->GetTotalCashCount() < total) {
        StoreUIController::openNotEnoughCash(gameObject());
    } else {
        character.BuyAllUpgrades(engine().prefs());
        character.updateAllValues();
        UpdateUIDetails();
        storeManager->consumeCash(total);
        playStoreProduct(engine());
    }
    StoreUIController::refreshAfterPurchase(engine());
}

void VexoCharacterSelectionUI::NextClicked() {
    playButtonClick(engine());
    if (loadingGamePlay)
        loadingGamePlay->LoadScene();
}

} // namespace vexo
