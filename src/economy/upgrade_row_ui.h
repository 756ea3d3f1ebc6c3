#pragma once
// One upgrade row of the weapon and character screens: the current level as a bar
// relative to the item's top value, the next level as a second bar behind it, and the
// button with the next level's price. The row keeps a copy of the item it shows, taken at
// each showing, so it never points into a catalogue.
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vexo {

template <class Item>
class UpgradeRowUI : public Component {
public:
    Item item;
    Ref<GameObject> upgradeBtn;
    Ref<Text> upgradeCost;
    Ref<Image> currentVal;
    Ref<Image> afterUpgradeVal;

protected:
    // The owned form; the button shows only below the top level and when `withButton`.
    void showOwned(const Item& refItem, bool withButton) {
        item = refItem;
        const bool below = !item.atMaximum();
        setShown(upgradeBtn, below && withButton);
        setFill(currentVal, item.GetCurrentItemValues());
        setShown(afterUpgradeVal, below);
        if (below) {
            setFill(afterUpgradeVal, item.GetItemValuesById(item.purchasedIndex + 1));
            if (upgradeCost)
                upgradeCost->text = std::to_string(item.nextLevelCost());
        }
    }

    void showLocked(const Item& refItem) {
        item = refItem;
        setShown(upgradeBtn, false);
        setShown(afterUpgradeVal, false);
        setFill(currentVal, item.GetCurrentItemValues());
    }

private:
    void setFill(const Ref<Image>& bar, float value) const {
        const float top = item.GetItemValuesById(item.topLevel());
        if (bar)
            bar->setFillAmount(top > 0.0f ? value / top : 0.0f);
    }
    static void setShown(const Ref<GameObject>& object, bool shown) {
        if (object)
            object->setActive(shown);
    }
    static void setShown(const Ref<Image>& image, bool shown) {
        if (image)
            image->gameObject().setActive(shown);
    }
};

// Row i shows item i: in the owned form (`setDetails`, with the screen's `mode` where it
// has one) while their owner is owned, in the locked form otherwise.
template <class Row, class Item, class... Mode>
void showRows(const std::vector<Ref<Row>>& rows, const std::vector<Item>& items, bool owned, Mode... mode) {
    for (size_t i = 0; i < rows.size() && i < items.size(); ++i) {
        if (!rows[i])
            continue;
        if (owned)
            rows[i]->setDetails(items[i], mode...);
        else
            rows[i]->ShowLockedDetails(items[i]);
    }
}

} // namespace vexo
