/*
 * Lines up copies of an item template in one row or column and sizes their container to match. The
 * public methods choose the axis, two of them also storing a new count and template, and all lead
 * to layOut. That makes the first copy to learn the item size, resizes and shifts the container,
 * then places the copies with a cursor moving along the axis.
 */
#include "ui/scrollable_ui.h"

#include "platform/ui/rect_transform.h"

namespace vexo {

ScrollableUi::ScrollableUi() {
    field("UiPrefab", UiPrefab);
    field("itemCount", itemCount);
    field("Gap", Gap);
}

// Lays out with the count and template already stored; an action other than these two does
// nothing.
void ScrollableUi::ScrollView(std::string_view action) {
    if (action == "horizontal")
        layOut(Axis::X);
    else if (action == "vertical")
        layOut(Axis::Y);
}

void ScrollableUi::HorizontalScrollar(int itemsCount, std::string uiPrefab) {
    itemCount = itemsCount;
    UiPrefab = std::move(uiPrefab);
    layOut(Axis::X);
}

void ScrollableUi::VerticalScrollar(int itemsCount, std::string uiPrefab) {
    itemCount = itemsCount;
    UiPrefab = std::move(uiPrefab);
    layOut(Axis::Y);
}

GameObject* ScrollableUi::createItem(int index, RectTransform& container) {
    GameObject* item = engine().instantiate(UiPrefab, nullptr);
    if (!item)
        return nullptr;
    item->setName(gameObject().name() + " item at (" + std::to_string(index) + ")");
    item->transform().setPosition(container.position());
    item->transform().setLocalRotation(0.0f);
    item->setParent(&gameObject());
    // Written after setParent, so the copy ends at scale 1 relative to the container whatever the
    // parenting did to it.
    item->transform().setLocalScale(Vec3::one());
    return item;
}

void ScrollableUi::layOut(Axis axis) {
    RectTransform* container = rectTransformOf(gameObject());
    if (!container) {
        Debug::logError("ScrollableUi: \"" + gameObject().name() + "\" has no rectangle to lay out");
        return;
    }
    if (UiPrefab.empty() || !engine().hasTemplate(UiPrefab)) {
        Debug::logError("ScrollableUi: no item template \"" + UiPrefab + "\" for \"" + gameObject().name() + "\"");
        return;
    }
    // A negative count is treated as 0: no copies are made, but the container is still resized.
    const int n = itemCount > 0 ? itemCount : 0;
    const auto along = [axis](Vec2 v) { return axis == Axis::X ? v.x : v.y; };
    const auto lengthOf = [axis](const RectTransform& rt) {
        return axis == Axis::X ? rt.rect().width : rt.rect().height;
    };

    // The first copy gives the template's nominal size: a free-standing copy's rectangle.
    GameObject* first = n > 0 ? createItem(0, *container) : nullptr;
    // Leaves before the container is touched, so a failed first copy keeps the old size and
    // position.
    if (n > 0 && !first)
        return;
    RectTransform* firstRect = first ? rectTransformOf(*first) : nullptr;
    const float nominal = firstRect ? along(firstRect->sizeDelta()) : 0.0f;
    // The gap is counted once per item, the last one included: 3 items of 100 with a Gap of 10
    // give 330.
    const float total = nominal * static_cast<float>(n) + static_cast<float>(n * Gap);

    const Vec2 min = container->offsetMin();
    const Vec2 max = container->offsetMax();
    // Only the offsets along the axis change, here to -165 and 165 for a total of 330; the cross
    // axis keeps its own.
    if (axis == Axis::X) {
        container->setOffsetMin({-total / 2.0f, min.y});
        container->setOffsetMax({total / 2.0f, max.y});
    } else {
        container->setOffsetMin({min.x, -total / 2.0f});
        container->setOffsetMax({max.x, total / 2.0f});
    }
    // Read back from the rectangle because the offsets alone do not fix the length: anchors that
    // are apart add their distance to it.
    const float length = lengthOf(*container);
    const Rect viewport = container->parentRect();
    const float viewportLength = axis == Axis::X ? viewport.width : viewport.height;
    // Half the difference of the two lengths: a viewport of 200 and a length of 330 give -65, and
    // equal lengths give 0.
    const float shift = (viewportLength - length) / 2.0f;
    container->setAnchoredPosition(axis == Axis::X ? Vec2{shift, 0.0f} : Vec2{0.0f, shift});

    // Items run left to right, or top to bottom.
    float cursor = axis == Axis::X ? nominal / 2.0f - length / 2.0f : length / 2.0f - nominal / 2.0f;
    // With a nominal size of 100, a length of 330 and a Gap of 10, a row has its items at -115, -5
    // and 105, and a column at 115, 5 and -105.
    for (int i = 0; i < n; ++i) {
        GameObject* item = i == 0 ? first : createItem(i, *container);
        // A failed copy ends the layout; the items placed before it stay.
        if (!item)
            return;
        RectTransform* rt = rectTransformOf(*item);
        // A copy without a rectangle is left where it is and takes up no room, as the cursor does
        // not move.
        if (!rt)
            continue;
        // Measured once the copy is inside the container, where its length can differ from the
        // nominal size if its anchors stretch it.
        const float own = lengthOf(*rt);
        if (axis == Axis::X) {
            rt->setAnchoredPosition({cursor, 0.0f});
            cursor += own + static_cast<float>(Gap);
        } else {
            rt->setAnchoredPosition({0.0f, cursor});
            cursor -= own + static_cast<float>(Gap);
        }
    }
}

} // namespace vexo
