/*
 * Builds interface objects in code. The small helpers create a placed rectangle under a parent and
 * add a component to it; buttons, bars, sliders, switches and popups are put together from those.
 * Each returns the part a caller goes on to set, which is not always the outermost object. Screens
 * and popups start inactive and have to be activated to be seen.
 */
#include "scenes/common/layout.h"

#include <cassert>

#include "platform/ui/on_off_switch.h"

namespace vexo::layout {

// The object must have been made with a RectTransform; the assert checks this only in builds that
// keep asserts.
RectTransform& rect(GameObject& object) {
    RectTransform* r = rectTransformOf(object);
    assert(r && "interface objects are made with a RectTransform");
    return *r;
}

RectTransform& group(Engine& e, std::string name, GameObject& parent, const RectPlacement& place) {
    return createRect(e, std::move(name), &parent, place);
}

Image& image(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string sprite,
             Color tint) {
    Image& i = createRect(e, std::move(name), &parent, place).gameObject().addComponent<Image>(std::move(sprite));
    i.color = tint;
    return i;
}

Image& backdrop(Engine& e, GameObject& parent, std::string sprite) {
    return image(e, "Background", parent, fill(), std::move(sprite));
}

Text& text(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string content, int size,
           TextAnchor alignment, Color color) {
    Text& t = createRect(e, std::move(name), &parent, place).gameObject().addComponent<Text>(std::move(content));
    t.fontSize = size;
    t.alignment = alignment;
    t.color = color;
    return t;
}

Button& button(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string label,
               std::string sprite) {
    GameObject& object = createRect(e, std::move(name), &parent, place).gameObject();
    // onOffSwitch fetches this Image again from the finished button, so it has to stay on the
    // button's own object.
    object.addComponent<Image>(std::move(sprite));
    // An empty label makes no child at all, and labelOf then returns nullptr for this button.
    if (!label.empty())
        text(e, "Label", object, fill(), std::move(label), kButtonText);
    return object.addComponent<Button>();
}

Button& iconButton(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string icon,
                   std::string sprite) {
    Button& b = button(e, std::move(name), parent, place, "", std::move(sprite));
    // The icon is no raycast target, so a press on it reaches the button beneath.
    image(e, "Icon", b.gameObject(), fill(10), std::move(icon)).raycastTarget = false;
    return b;
}

// Finds the child by the name button() gives it, so the two names must stay the same.
Text* labelOf(Button& button) {
    GameObject* label = button.gameObject().findChild("Label");
    return label ? label->getComponent<Text>() : nullptr;
}

// Returns the fill and not the background, so a caller can set the fill amount directly. To move
// or hide the whole bar, use the fill's parent object. It starts empty.
Image& bar(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string fillSprite) {
    GameObject& back = image(e, std::move(name), parent, place, "ui/bar-back").gameObject();
    Image& f = image(e, "Fill", back, fill(), std::move(fillSprite));
    f.raycastTarget = false;
    f.setFillAmount(0.0f);
    return f;
}

Slider& slider(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, float minValue,
               float maxValue, float value) {
    GameObject& back = image(e, std::move(name), parent, place, "ui/slider-back").gameObject();
    Image& f = image(e, "Fill", back, fill(), "ui/slider-fill");
    f.raycastTarget = false;
    Slider& s = back.addComponent<Slider>();
    // The range goes in before the value, so the value is set against its final limits.
    s.setMinValue(minValue);
    s.setMaxValue(maxValue);
    s.setValue(value, Notify::No);
    s.setFillImage(f);
    return s;
}

Button& onOffSwitch(Engine& e, std::string name, GameObject& parent, const RectPlacement& place,
                    std::string onSprite, std::string offSprite) {
    // onSprite is copied here because it is needed again below, where the view takes it by move.
    Button& b = button(e, std::move(name), parent, place, "", onSprite);
    GameObject& track = b.gameObject();
    auto& view = track.addComponent<OnOffSwitch>();
    const Vec2 size = place.sizeDelta;
    // Leaves 6 units free above and below the knob.
    const float knobSize = size.y - 12;
    view.track = *track.getComponent<Image>();
    view.onSprite = std::move(onSprite);
    view.offSprite = std::move(offSprite);
    // The distance from the middle to either end, again with 6 units to spare. A switch of 120 by
    // 52 has a knob of 40 and a travel of 34, so the knob's edge stops at 54 of the 60 units from
    // the middle to the end.
    view.knobTravel = (size.x - knobSize) / 2 - 6;
    Image& knob = image(e, "Knob", track, at(0, 0, {knobSize, knobSize}), "ui/switch-knob");
    knob.raycastTarget = false;
    view.knob = layout::rect(knob.gameObject());
    Text& mark = text(e, "Mark", track, at(0, 0, {size.x - knobSize - 12, size.y - 12}), "", kSmall);
    mark.raycastTarget = false;
    view.mark = mark;
    // Comes last, once the view has its sprites, track, knob and mark to work with.
    view.show(true);
    return b;
}

GameObject& panel(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string sprite) {
    return image(e, std::move(name), parent, place, std::move(sprite)).gameObject();
}

Text& screenTitle(Engine& e, GameObject& screen, std::string title, float x) {
    return text(e, "Title", screen, top(x, kScreenTitleY, {600, 50}), std::move(title), kTitle,
                TextAnchor::MiddleCenter, kGold);
}

GameObject& screen(Engine& e, std::string name, GameObject& parent) {
    GameObject& s = createFilling(e, std::move(name), &parent).gameObject();
    s.setActive(false);
    return s;
}

Popup popup(Engine& e, std::string name, GameObject& parent, Vec2 size, std::string title) {
    // The window fills the parent with the shade and is the object to switch on and off; the
    // popup's content belongs in the body.
    GameObject& window = createFilling(e, std::move(name), &parent).gameObject();
    window.setActive(false);
    window.addComponent<Image>("ui/shade");
    GameObject& body = panel(e, "Panel", window, at(0, 0, size), "ui/popup");
    Text* titleText = nullptr;
    // Without a title no text is made and the returned pointer stays null. The title is 48 units
    // narrower than the body, so 552 for a body of 600.
    if (!title.empty())
        titleText = &text(e, "Title", body, top(0, -44, {size.x - 48, 56}), std::move(title), kHeading);
    return {window, body, titleText};
}

} // namespace vexo::layout
