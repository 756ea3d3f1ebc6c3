#pragma once
// Lays out the content panel (container) of a scrolling list inside its viewport (the
// container's parent): sizes the container to hold `itemCount` copies of the item
// template in one row or column, `Gap` units apart, centres it in the viewport, and
// creates the items from the first edge. Callers find the items as the container's
// children, in creation order.
#include <string>
#include <string_view>

#include "platform/engine/engine.h"

namespace vexo {

class RectTransform;

class ScrollableUi : public Component {
public:
    ScrollableUi();
    std::string UiPrefab; // name of the item template
    int itemCount = 0;
    int Gap = 0;

    // "horizontal" or "vertical"; anything else does nothing.
    void ScrollView(std::string_view action);
    void HorizontalScrollar(int itemsCount, std::string uiPrefab);
    void VerticalScrollar(int itemsCount, std::string uiPrefab);

private:
    enum class Axis { X, Y };
    void layOut(Axis axis);
    // A copy of the template at the container's world position, then moved into it, as
    // a free-standing copy would be; nullptr when the template fails.
    GameObject* createItem(int index, RectTransform& container);
};

} // namespace vexo
