/*
 * Runs the store screen: it fills labels from the ledger's tables, moves between pages and turns
 * button presses into purchases. Browsing only changes the selected medipack or armour index and
 * redraws; buying looks up the price for that index, checks the balance, and then takes the price
 * and hands over the goods through the ledger. Enabling the screen draws everything and connects
 * to the store update event, and disabling it disconnects and returns to the first page. Armour
 * has one large button for the selected pack and a small one per pack, which must agree with the
 * stored selection.
 */
#include "economy/store_ui_controller.h"

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "ui/loading_game_play.h"
#include "economy/loadout_common.h"
#include "economy/store_manager.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/hub_shortcuts.h"
#include "ui/not_enough_credit_ui.h"
#include "ui/menu_links.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

// The page a reopened store starts on; it matches the initial storeScreenId in the header.
constexpr int32_t kFirstPageShown = 1;

// An index outside the list gives 0, so a label without a table entry shows 0 instead of reading
// past the end.
int32_t entry(const std::vector<int32_t>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

void setText(const Ref<Text>& text, int32_t value) {
    if (text)
        text->text = std::to_string(value);
}

} // namespace

void StoreUIController::awake() {
    // Purchases must always reach the stored values: without a ledger anywhere, the screen
    // brings its own, which registers at the hub as the only one.
    if (!GameController::Instance(engine()).storeManager && !StoreManager::isCreated(engine()) &&
        !engine().findObjectOfType<StoreManager>(true))
        gameObject().addComponent<StoreManager>();
    // The hub's ledger comes first; the search covers one that exists but has not registered
    // there.
    refStoreManager = GameController::Instance(engine()).storeManager ? GameController::Instance(engine()).storeManager
                                                              : Ref<StoreManager>(engine().findObjectOfType<StoreManager>(true));
    if (engine().findObjectOfType<UIScreensHandler>(true))
        setActive(continueBtn, true);
}

StoreManager& StoreUIController::ledger() {
    if (!refStoreManager)
        refStoreManager = GameController::Instance(engine()).storeManager;
    // awake made sure one exists; a ledger destroyed since is replaced by the hub's.
    return *refStoreManager;
}

void StoreUIController::onEnable() {
    setInitialValues();
    showPage(storeScreenId, true);
    // The connection is held in m_refresh so that onDisable can end it; totals then follow the
    // event only while the screen is shown.
    m_refresh = EventManager::UIUpdate(engine()).connectScoped(Ref<Object>(*this), [this] { UpdateUI(); });
    GameController& hub = GameController::Instance(engine());
    // A one-time request: it hides the continue button for this opening and is cleared at once, so
    // the next opening shows the button again unless the flag is set anew.
    if (hub.shopOpened) {
        setActive(continueBtn, false);
        hub.shopOpened = false;
    } else {
        setActive(continueBtn, true);
    }
    requestInterstitial(engine(), "StoreSelection");
}

void StoreUIController::onDisable() {
    showPage(storeScreenId, false);
    storeScreenId = kFirstPageShown;
    // Hides every page, not just the current one, so that the next onEnable starts with a single
    // visible page.
    for (const Ref<GameObject>& page : storeScreens)
        setActive(page, false);
    m_refresh.reset();
}

void StoreUIController::update() {
    // In the menus the screen handler owns the back key; elsewhere the store answers it.
    if (engine().service<Input>().getKeyDown(KeyCode::Escape) && !engine().findObjectOfType<UIScreensHandler>())
        BackClicked();
}

void StoreUIController::setInitialValues() {
    UpdateUI();
    // Runs over the tiles, not the tables: a tile beyond the end of its table shows 0, and a table
    // entry without a tile is not shown.
    const auto writeTiles = [](const std::vector<PackLabels>& tiles, const std::vector<int32_t>& prices,
                               const std::vector<int32_t>& counts) {
        for (size_t i = 0; i < tiles.size(); ++i) {
            setText(tiles[i].cost, entry(prices, static_cast<int32_t>(i)));
            setText(tiles[i].count, entry(counts, static_cast<int32_t>(i)));
        }
    };
    const StoreManager& packs = ledger();
    writeTiles(mediPackTiles, packs.mediPackCoinPrice, packs.mediPackItemCount);
    writeTiles(missilePackTiles, packs.missilePackCoinPrice, packs.missilePackItemCount);
    writeTiles(airStrikePackTiles, packs.airStrikePackCoinPrice, packs.airStrikePackItemCount);
    writeTiles(armourPackTiles, packs.armourPackCoinPrice, packs.armourPackItemCount);
    highlightTab(storeScreenId);
    showMediPack();
    StoreManager& l = ledger();
    // Every owned pack gets its small button, first with the Equip face. The label is shared by
    // all packs, so the lines after the loop set it again for the selected pack.
    for (size_t i = 0; i < armourEquipBtns.size(); ++i)
        if (l.isArmourPurchased(static_cast<int32_t>(i)) && armourEquipBtns[i]) {
            armourEquipBtns[i]->gameObject().setActive(true);
            setArmourFace(armourEquipBtns[i].get(), Equip);
            showArmourLabel(Equip);
        }
    const int32_t equipped = l.GetSelectedArmour();
    if (!l.isArmourPurchased(armourPackIndex)) {
        setArmourFace(armourEquipBtnNew.get(), Buy);
        showArmourLabel(Buy);
    } else if (equipped != -1) {
        // With packs 0 and 2 owned, pack 2 equipped and pack 0 selected, the large button offers
        // Equip while the small button of pack 2 is set to Equipped below.
        const ArmourFace face = equipped == armourPackIndex ? Equipped : Equip;
        setArmourFace(armourEquipBtnNew.get(), face);
        showArmourLabel(face);
    }
    // The equipped pack's small button shows it, whatever the loop above set.
    if (equipped >= 0 && static_cast<size_t>(equipped) < armourEquipBtns.size() && l.isArmourPurchased(equipped))
        setArmourFace(armourEquipBtns[static_cast<size_t>(equipped)].get(), Equipped);
    if (armourPackSingleCost)
        armourPackSingleCost->text = std::to_string(entry(l.armourPackCoinPrice, armourPackIndex));
    setText(armourSingleValue, entry(l.armourPackItemCount, armourPackIndex));
    showOnly(armourItemsBig, armourPackIndex);
    showOnly(armourSelectedItem, armourPackIndex);
}

// A page number without a screen is ignored, so callers can pass storeScreenId unchecked.
void StoreUIController::showPage(int32_t page, bool shown) {
    if (page >= 0 && static_cast<size_t>(page) < storeScreens.size())
        setActive(storeScreens[static_cast<size_t>(page)], shown);
}

// A page without a panel at its position leaves all the tabs unlit, because showOnly hides every
// entry that does not match.
void StoreUIController::highlightTab(int32_t page) { showOnly(selectedPanel, page); }

// The old page must be hidden and remembered before storeScreenId is overwritten. Only one step is
// kept: going from page 2 to page 5 stores 2, and Back on page 5 returns there.
void StoreUIController::MainScreenitemClicked(int32_t page) {
    showPage(storeScreenId, false);
    previousScreenId = storeScreenId;
    storeScreenId = page;
    showPage(page, true);
    playButtonClick(engine());
    highlightTab(page);
}

void StoreUIController::BackClicked() {
    playButtonClick(engine());
    // Page 5 returns to the remembered page and page 7 to the armour page, 0; the store stays open
    // in both cases.
    if (storeScreenId == kBackToPreviousPage || storeScreenId == kBackToArmourPage) {
        showPage(storeScreenId, false);
        storeScreenId = storeScreenId == kBackToPreviousPage ? previousScreenId : kArmourPage;
        showPage(storeScreenId, true);
        highlightTab(storeScreenId);
        return;
    }
    if (storeScreenId > kBackToArmourPage)
        return;
    // Reached from pages 0 to 4 and from 6: the store closes and the main menu takes over.
    gameObject().setActive(false);
    showMainMenu(engine());
}

void StoreUIController::ContinuePressed() {
    // In the stage copy Continue is the same as Back, so on page 5 or 7 it first returns to
    // another store page.
    if (isGamePlay) {
        BackClicked();
        return;
    }
    playButtonClick(engine());
    startClicked();
}

void StoreUIController::startClicked() {
    playButtonClick(engine());
    // Without a loader the press only makes its sound.
    if (loadingGamePlay)
        loadingGamePlay->LoadScene();
}

void StoreUIController::showMediPack() {
    const StoreManager& l = ledger();
    setText(mediPackSingleCost, entry(l.mediPackCoinPrice, mediPackIndex));
    setText(mediPackSingleValue, entry(l.mediPackItemCount, mediPackIndex));
    showOnly(mediItemsBig, mediPackIndex);
    showOnly(mediSelectedItem, mediPackIndex);
}

void StoreUIController::MediPackRightClicked() {
    Debug::log(" medi pack " + std::to_string(mediPackIndex));
    // The cycle length comes from the ledger's table, so a pack added there joins the arrows. With
    // three packs, right from 2 gives 3, which wraps to 0.
    MediPackClicked(wrapIndex(mediPackIndex + 1, static_cast<int32_t>(ledger().mediPackItemCount.size())));
}

void StoreUIController::MediPackLeftClicked() {
    // Left from pack 0 gives -1, which wraps to 2 when there are three packs.
    MediPackClicked(wrapIndex(mediPackIndex - 1, static_cast<int32_t>(ledger().mediPackItemCount.size())));
}

// Selects without buying. The index is stored unchecked: one outside the table shows 0 for cost
// and count and hides all the pictures.
void StoreUIController::MediPackClicked(int32_t pack) {
    mediPackIndex = pack;
    showMediPack();
    playButtonClick(engine());
}

void StoreUIController::MediPackBuyClicked() {
    StoreManager& l = ledger();
    const int32_t price = entry(l.mediPackCoinPrice, mediPackIndex);
    // Cash equal to the price is enough: with 500 cash, pack 1 at 500 leaves 0 and gives 3
    // medipacks.
    if (l.GetTotalCashCount() < price) {
        notEnoughCoins();
    } else {
        l.consumeCash(price);
        l.GiveMediPack(entry(l.mediPackItemCount, mediPackIndex));
        playStoreProduct(engine());
    }
    // Raised after the ledger is written, so that listeners read the new amounts; the medipack
    // total on this screen is refreshed through this event.
    raiseStoreUpdate(engine());
    playButtonClick(engine());
}

// Missiles and air strikes differ only in their tables and in the ledger method passed as `give`.
// Missile pack 1 takes 500 coins and then calls GiveMissile(3). When the coins fall short, nothing
// is written and the notice opens.
void StoreUIController::buyCoinPack(const std::vector<int32_t>& prices, const std::vector<int32_t>& counts,
                                    int32_t pack, void (StoreManager::*give)(int32_t)) {
    StoreManager& l = ledger();
    const int32_t price = entry(prices, pack);
    if (l.GetTotalCoinsCount() < price) {
        notEnoughCoins();
    } else {
        l.consumeCoins(price);
        (l.*give)(entry(counts, pack));
        playStoreProduct(engine());
    }
    UpdateUI();
    raiseStoreUpdate(engine());
}

// A press on a tile buys at once; unlike medipacks, these packs have no selected index to browse
// first.
void StoreUIController::MissilePackClicked(int32_t pack) {
    buyCoinPack(ledger().missilePackCoinPrice, ledger().missilePackItemCount, pack, &StoreManager::GiveMissile);
}

void StoreUIController::AirStrikePackClicked(int32_t pack) {
    buyCoinPack(ledger().airStrikePackCoinPrice, ledger().airStrikePackItemCount, pack, &StoreManager::GiveAirStrike);
}

// Wraps by the browse count and not by the table size: right from pack 2 returns to 0, although
// the price table has a fourth entry.
void StoreUIController::ArmourRightClicked() { ArmourPackClicked(wrapIndex(armourPackIndex + 1, kArmourBrowseCount)); }

void StoreUIController::ArmourPackLeftClicked() {
    ArmourPackClicked(wrapIndex(armourPackIndex - 1, kArmourBrowseCount));
}

void StoreUIController::showArmourPack() {
    const StoreManager& l = ledger();
    setText(armourPackSingleCost, entry(l.armourPackCoinPrice, armourPackIndex));
    setText(armourSingleValue, entry(l.armourPackItemCount, armourPackIndex));
    showOnly(armourItemsBig, armourPackIndex);
    showOnly(armourSelectedItem, armourPackIndex);
    // Ownership is tested before the selection: a pack that is not owned shows Buy, an owned one
    // shows Equipped if it is the stored selection and Equip otherwise.
    ArmourFace face = Buy;
    if (l.isArmourPurchased(armourPackIndex))
        face = l.GetSelectedArmour() == armourPackIndex ? Equipped : Equip;
    setArmourFace(armourEquipBtnNew.get(), face);
    showArmourLabel(face);
}

void StoreUIController::ArmourPackClicked(int32_t pack) {
    armourPackIndex = pack;
    showArmourPack();
    playButtonClick(engine());
}

// Pack and price come from armourPackIndex; `button` only picks which small button a purchase
// reveals. The outcome is nothing for the equipped pack, a free equip for an owned one, and
// otherwise a purchase in cash that also equips.
void StoreUIController::ArmourPackBuyClicked(int32_t button) {
    StoreManager& l = ledger();
    // Read before anything changes, because equipArmour overwrites the selection and needs the old
    // one to turn its button back to Equip.
    const int32_t equipped = l.GetSelectedArmour();
    if (armourPackIndex == equipped)
        return;
    if (l.isArmourPurchased(armourPackIndex)) {
        equipArmour(equipped);
        return;
    }
    const int32_t price = entry(l.armourPackCoinPrice, armourPackIndex);
    if (l.GetTotalCashCount() < price) {
        notEnoughCoins();
        UpdateUI();
        raiseStoreUpdate(engine());
        playButtonClick(engine());
        return;
    }
    l.consumeCash(price);
    l.setArmourPurchased(armourPackIndex);
    // The small button may still be hidden, since setInitialValues shows it only for packs already
    // owned.
    if (button >= 0 && static_cast<size_t>(button) < armourEquipBtns.size() && armourEquipBtns[button]) {
        armourEquipBtns[button]->gameObject().setActive(true);
        setArmourFace(armourEquipBtns[button].get(), Equipped);
        showArmourLabel(Equipped);
    }
    equipArmour(equipped);
    playStoreProduct(engine());
    UpdateUI();
    raiseStoreUpdate(engine());
}

// The old pack's button is reset first and the new pack is drawn last, because both share one
// label and the last call decides what it reads. With -1 for `previous`, there is no old button to
// reset.
void StoreUIController::equipArmour(int32_t previous) {
    if (previous != -1 && previous >= 0 && static_cast<size_t>(previous) < armourEquipBtns.size()) {
        setArmourFace(armourEquipBtns[static_cast<size_t>(previous)].get(), Equip);
        showArmourLabel(Equip);
    }
    if (armourPackIndex >= 0 && static_cast<size_t>(armourPackIndex) < armourEquipBtns.size())
        setArmourFace(armourEquipBtns[static_cast<size_t>(armourPackIndex)].get(), Equipped);
    setArmourFace(armourEquipBtnNew.get(), Equipped);
    showArmourLabel(Equipped);
    ledger().SetSelectedArmour(armourPackIndex);
}

void StoreUIController::setArmourFace(Image* button, ArmourFace face) {
    // The enum value is the index into the texture names, so the order of ArmourFace and of that
    // array must change together.
    if (button)
        button->sprite = armourEquippedTextures[static_cast<size_t>(face)];
}

// The same enum value picks the label object, so armourEquppedText must list Equip, Equipped and
// Buy in that order.
void StoreUIController::showArmourLabel(ArmourFace face) { showOnly(armourEquppedText, face); }

// Covers the three pack totals this screen owns; coins and cash have no label here.
void StoreUIController::UpdateUI() {
    const StoreManager& l = ledger();
    setText(mediPackTotalCount, l.GetMediPackCount());
    setText(missilePackTotalCount, l.GetMissileCount());
    setText(airStrikePackTotalCount, l.GetAirStrikeCount());
}

void StoreUIController::notEnoughCoins() {
    // The window opens over the parent, so a store object without one shows no notice.
    if (GameObject* parent = gameObject().parent())
        NotEnoughCreditUI::openOver(*parent, &gameObject());
}

void StoreUIController::openNotEnoughCash(GameObject& screen) {
    // When a store is found, its own parent carries the window and `screen` goes unused.
    if (auto* store = screen.engine().findObjectOfType<StoreUIController>())
        store->notEnoughCoins();
    else if (GameObject* parent = screen.parent())
        NotEnoughCreditUI::openOver(*parent, &screen);
}

void StoreUIController::refreshAfterPurchase(Engine& engine) {
    raiseStoreUpdate(engine);
    if (auto* store = engine.findObjectOfType<StoreUIController>())
        store->UpdateUI();
}

} // namespace vexo
