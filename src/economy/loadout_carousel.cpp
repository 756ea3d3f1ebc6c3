/*
 * Drives a catalogue screen through the virtual hooks its subclass supplies. Browsing and buying
 * both end in UpdateUIDetails, which redraws everything from the shown id and current ownership.
 * bind() comes first, since the ledger and catalogue may not be set yet.
 */
#include "economy/loadout_carousel.h"

#include "core/game_controller.h"
#include "economy/loadout_common.h"
#include "economy/store_manager.h"
#include "economy/store_ui_controller.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"
#include "ui/hub_shortcuts.h"
#include "ui/loading_game_play.h"

namespace vexo {

bool LoadoutCarousel::bind() {
    if (!storeManager)
        storeManager = GameController::Instance(engine()).storeManager;
    return bindCatalogue() > 0 && storeManager;
}

bool LoadoutCarousel::shownOwned() { return bind() && owns(shown().id); }

void LoadoutCarousel::onEnable() {
    if (bind())
        UpdateUIDetails();
}

void LoadoutCarousel::UpdateUIDetails() {
    if (!bind())
        return;
    const Shown s = shown();
    // Shown holds references, so this writes the wrapped id back into the screen's own field, even
    // through a const Shown.
    s.id = wrapIndex(s.id, bindCatalogue());
    const bool owned = owns(s.id);
    const Entry e = entry(s.id);
    if (!s.pictures.empty())
        showOnly(s.pictures, s.id);
    // There may be fewer pictures than entries.
    if (static_cast<size_t>(s.id) < s.pictures.size())
        showLockedLook(s.pictures[static_cast<size_t>(s.id)], !owned);
    setActive(purchaseBtn, !owned);
    if (!owned && purchaseCost)
        purchaseCost->text = std::to_string(e.price);
    if (s.name)
        s.name->text = e.name;
    for (size_t i = 0; i < lockMarks.size(); ++i)
        setActive(lockMarks[i], !owns(static_cast<int32_t>(i)));
    showEntry(s.id, owned);
}

void LoadoutCarousel::browseTo(int32_t id) {
    // Held by reference, so the log reports the id after UpdateUIDetails has wrapped it.
    int32_t& shownId = shown().id;
    shownId = id;
    UpdateUIDetails();
    Debug::log(std::string(m_kind) + " id " + std::to_string(shownId));
    playButtonClick(engine());
}

void LoadoutCarousel::RightClicked() {
    // With four entries, a step right from id 3 asks for 4, which wraps to 0.
    if (bind())
        browseTo(wrapIndex(shown().id + 1, bindCatalogue()));
}

void LoadoutCarousel::LeftClicked() {
    if (bind())
        browseTo(wrapIndex(shown().id - 1, bindCatalogue()));
}

void LoadoutCarousel::entryClicked(int32_t id) {
    if (id != shown().id)
        browseTo(id);
}

// The ledger is used unchecked, so bind() must have succeeded first. Cash equal to the price is
// enough.
LoadoutCarousel::Purchase LoadoutCarousel::buy(int32_t price, const std::function<void()>& grant) {
    if (storeManager->GetTotalCashCount() < price) {
        StoreUIController::openNotEnoughCash(gameObject());
        return Purchase::TooLittleCash;
    }
    // The price was copied in beforehand, so a grant that raises the item's level can't alter the
    // charge. Both steps precede the redraw, which then shows the new state.
    grant();
    storeManager->consumeCash(price);
    UpdateUIDetails();
    playStoreProduct(engine());
    return Purchase::Bought;
}

void LoadoutCarousel::NextClicked() {
    playButtonClick(engine());
    if (loadingGamePlay)
        loadingGamePlay->LoadScene();
}

} // namespace vexo
