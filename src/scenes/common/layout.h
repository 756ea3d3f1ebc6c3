#pragma once
// Building blocks every scene and template builder lays its interface out with, in the look
// of resources/content/sprites.json (see resources/sprites/README.md for the sprites and
// the sizes that match). Each helper makes one named object under `parent` and returns the
// widget a builder usually wires next:
//
//   GameObject& screen = layout::screen(e, "StoreScreen", canvas);
//   layout::text(e, "Title", screen, layout::top(0, -40, {800, 60}), "STORE", layout::kTitle);
//   layout::button(e, "Back", screen, layout::topLeft(40, -40, layout::kRoundButton), "", controller,
//                  &StoreUIController::Back).gameObject();
//
// Names are the driver's interface: a button bound to an action is named after the action.
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_shape.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vexo::layout {

// Text sizes and control sizes of the look.
inline constexpr int kTitle = 48;
inline constexpr int kHeading = 36;
inline constexpr int kButtonText = 28;
inline constexpr int kBody = 24;
inline constexpr int kSmall = 18;
inline constexpr Vec2 kMainButton{240, 80};
inline constexpr Vec2 kButton{200, 64};
inline constexpr Vec2 kRoundButton{64, 64};
// The sensitivity sliders of the settings and pause screens run alike: 0 to this, the
// stored sensitivity being the slider's value plus 0.5.
inline constexpr float kSensitivitySliderMax = 1.5f;

// Colours of the palette that code tints with (texts, plain rectangles).
inline constexpr Color kText{0.957f, 0.965f, 1.0f, 1.0f};
inline constexpr Color kTextMuted{0.604f, 0.655f, 0.780f, 1.0f};
inline constexpr Color kTextDark{0.106f, 0.133f, 0.2f, 1.0f};
inline constexpr Color kGold{1.0f, 0.824f, 0.247f, 1.0f};
inline constexpr Color kCash{0.369f, 0.878f, 0.541f, 1.0f};
inline constexpr Color kSuccess{0.243f, 0.812f, 0.431f, 1.0f};
inline constexpr Color kDanger{0.937f, 0.294f, 0.294f, 1.0f};

// Placements (at, top, topLeft, fill, topStrip, ...) are in platform/ui/rect_placement.h.

// The RectTransform every interface object has.
RectTransform& rect(GameObject& object);
// A plain named rectangle (a group to lay children into).
RectTransform& group(Engine& e, std::string name, GameObject& parent, const RectPlacement& place = fill());

// --- widgets ------------------------------------------------------------------------------
Image& image(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string sprite,
             Color tint = Color::white());
// A full-screen background (the backdrop sprite unless another is given).
Image& backdrop(Engine& e, GameObject& parent, std::string sprite = "ui/backdrop");
Text& text(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string content,
           int size = kBody, TextAnchor alignment = TextAnchor::MiddleCenter, Color color = kText);
// A button with its face and a "Label" text filling it (no label when `label` is empty).
Button& button(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string label,
               std::string sprite = "ui/button");
// A round button showing an icon sprite ("icons/back").
Button& iconButton(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string icon,
                   std::string sprite = "ui/button-round");
// The label text of a button made above, or nullptr.
Text* labelOf(Button& button);
// A progress bar: the back with a fill stretched over it; returns the fill, empty at first.
Image& bar(Engine& e, std::string name, GameObject& parent, const RectPlacement& place,
           std::string fillSprite = "ui/bar-fill");
// A slider drawn as a bar whose fill follows the value.
Slider& slider(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, float minValue,
               float maxValue, float value);
// An on/off switch: a button whose face is the track, with a knob and an ON/OFF word that
// its OnOffSwitch moves (platform/ui/on_off_switch.h); shown on at first.
Button& onOffSwitch(Engine& e, std::string name, GameObject& parent, const RectPlacement& place,
                    std::string onSprite, std::string offSprite);
// A rounded panel.
GameObject& panel(Engine& e, std::string name, GameObject& parent, const RectPlacement& place,
                  std::string sprite = "ui/panel");

// Where a panel that slides in from the left waits, from the middle: beyond the left edge
// of the widest canvas.
inline constexpr float kOffScreenLeft = -ScreenShape::kMaxWidth;

// The banner's place, at the top centre of every screen it shows on: no widget lies under it.
inline constexpr Vec2 kBannerPlace{640, 100};

// Where every screen's heading sits: under the top bar and below the banner's place.
inline constexpr float kScreenTitleY = -135;
// A screen's heading, at the same height on every screen; `x` from the middle, for a
// screen whose heading names its left column.
Text& screenTitle(Engine& e, GameObject& screen, std::string title, float x = 0);

// A screen: fills its parent, starts inactive (the screen handler shows it).
GameObject& screen(Engine& e, std::string name, GameObject& parent);

// A popup window: a shade over the whole parent, and a centred panel of `size` titled
// `title` (no title line when empty). Starts inactive.
struct Popup {
    GameObject& window; // the full-screen object that shows and hides
    GameObject& panel;  // lay the content out in here
    Text* title;
};
Popup popup(Engine& e, std::string name, GameObject& parent, Vec2 size, std::string title = "");

// --- wiring -------------------------------------------------------------------------------
// Calls `method` on `target`; the listener goes with the target.
template <class T>
void onClick(Button& button, T& target, void (T::*method)()) {
    button.onClick.connect(Ref<Object>(target), [&target, method] { (target.*method)(); });
}
// Calls `method(argument)` on `target`, for as long as it lives: action dispatch ("Play",
// "Back") and numbered buttons (MediPackClicked(2)).
template <class T, class Arg, class Param>
void onClick(Button& button, T& target, void (T::*method)(Param), Arg argument) {
    button.onClick.connect(Ref<Object>(target),
                           [&target, method, argument = std::move(argument)] { (target.*method)(argument); });
}

template <class T>
Button& button(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string label,
               T& target, void (T::*method)(), std::string sprite = "ui/button") {
    Button& b = button(e, std::move(name), parent, place, std::move(label), std::move(sprite));
    onClick(b, target, method);
    return b;
}

// A button named after its action that passes the action to a dispatcher
// (`UIClicks("Resume")`).
template <class T, class Param>
Button& actionButton(Engine& e, const std::string& action, GameObject& parent, const RectPlacement& place,
                     std::string label, T& target, void (T::*dispatch)(Param), std::string sprite = "ui/button") {
    Button& b = button(e, action, parent, place, std::move(label), std::move(sprite));
    onClick(b, target, dispatch, std::string(action));
    return b;
}

} // namespace vexo::layout
