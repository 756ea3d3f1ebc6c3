#pragma once
// What the weapon and character screens share: one entry of a catalogue shown at a time,
// browsed with the arrows (wrapping at both ends) and the thumbnails; its picture, dimmed
// while it is locked, and its name; while it is locked, its price on the buy button; a lock
// over each locked thumbnail; purchases paid in cash through the ledger. A screen tells what
// its catalogue holds and shows its own rows and marks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class LoadingGamePlay;
class StoreManager;
class Text;

class LoadoutCarousel : public Component {
public:
    Ref<StoreManager> storeManager;
    Ref<GameObject> purchaseBtn;
    Ref<Text> purchaseCost;
    // Shown over each entry's thumbnail while it is locked.
    std::vector<Ref<GameObject>> lockMarks;
    Ref<LoadingGamePlay> loadingGamePlay;

    void onEnable() override;

    void UpdateUIDetails();
    void RightClicked();
    void LeftClicked();
    void NextClicked();

protected:
    // The screen's fields for the shown entry: its id, the pictures (one per entry, by id)
    // and the name text.
    struct Shown {
        int32_t& id;
        std::vector<Ref<GameObject>>& pictures;
        Ref<Text>& name;
    };
    struct Entry {
        const std::string& name;
        int32_t price;
    };
    enum class Purchase { NotOffered, TooLittleCash, Bought };

    // `kind` names the entries in the browsing log line ("Gun id 2").
    explicit LoadoutCarousel(const char* kind) : m_kind(kind) {}

    virtual Shown shown() = 0;
    // Takes the catalogue from the hub when none is set; how many entries it holds, 0
    // without one.
    virtual int32_t bindCatalogue() = 0;
    virtual bool owns(int32_t id) const = 0;
    virtual Entry entry(int32_t id) = 0;
    // What the screen shows of entry `id` beside the carousel: its rows, and what owning
    // it changes.
    virtual void showEntry(int32_t id, bool owned) = 0;

    // The catalogue and the ledger found and the catalogue not empty: something to show.
    bool bind();
    // Bound, and the shown entry owned: something to upgrade.
    bool shownOwned();
    // From a thumbnail; nothing when it is the entry shown.
    void entryClicked(int32_t id);
    // Charges `price` in cash and runs `grant`, then shows the details again and plays the
    // purchase sound; with too little cash it opens the not-enough-cash window instead. The
    // caller refreshes the totals either way.
    Purchase buy(int32_t price, const std::function<void()>& grant);
    // One level more of item `itemId` of `model` (the shown gun or character) at the next
    // level's price, as `buy` charges it; not offered when the item is not there or at its
    // top.
    template <class Model>
    Purchase buyLevel(Model& model, int32_t itemId);

private:
    void browseTo(int32_t id);

    const char* m_kind;
};

template <class Model>
LoadoutCarousel::Purchase LoadoutCarousel::buyLevel(Model& model, int32_t itemId) {
    if (itemId < 0 || static_cast<size_t>(itemId) >= model.upgradeItems.size() ||
        model.upgradeItems[static_cast<size_t>(itemId)].atMaximum())
        return Purchase::NotOffered;
    return buy(model.upgradeItems[static_cast<size_t>(itemId)].nextLevelCost(), [&] {
        model.BuyUpgradeById(engine().prefs(), itemId);
        model.updateAllValues();
    });
}

} // namespace vexo
