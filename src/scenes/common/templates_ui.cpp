/*
 * Builds the popup windows in code and registers four of them with the engine as named templates.
 * The builders follow one order: create the object, switch it off, add the controller, then make
 * the children and store references to them in the controller's fields. buildNotEnoughCashUI
 * differs in that the layout comes first and the controller picks its pieces out of it by path.
 * createPopUpBar and createGiftPopUp are not registered; a caller names the popup and supplies its
 * parent. Every window is handed back still inactive, with its sliding bars parked away from their
 * shown places.
 */
#include "scenes/common/templates_ui.h"

#include "scenes/common/layout.h"
#include "ui/congrats_ui_controller.h"
#include "ui/not_enough_credit_ui.h"
#include "ui/rewardpopup_ui_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/animated_text.h"
#include "ui/pop_up_base_ui.h"
#include "ui/rate_us_controller.h"
#include "ui/rate_us_screen.h"
#include "ui/ui_pop_up_manager.h"

namespace vexo {

namespace {

// The controller sits on the window itself, while everything visible hangs under the Root child
// whose rect the controller also receives. The reward text starts empty, so the amount must be set
// before the window shows.
GameObject& buildCongratsScreen(Engine& e, GameObject* parent) {
    GameObject& window = createFilling(e, UIPopUpManager::kRewardTemplate, parent).gameObject();
    window.setActive(false);
    auto& controller = window.addComponent<CongratsUIController>();

    GameObject& root = createFilling(e, "Root", &window).gameObject();
    root.addComponent<Image>("congrats_backdrop").color = {0, 0, 0, 0.7f};
    controller.root = layout::rect(root);

    // The amount and its cash picture on a panel of their own, under the title's bar.
    layout::panel(e, "Panel", root, layout::at(0, -10, {640, 220}), "ui/popup");
    // The panel is centred at y -10 and 220 high, so it spans -120 to 100. The description fits at
    // 38 to 82 and the cash icon at -83 to 13; the title's bar at 180, 120 high, ends at 120, just
    // above the panel.
    controller.desc = layout::text(e, "Desc", root, layout::at(0, 60, {580, 44}), "YOUR REWARD", layout::kBody,
                                   TextAnchor::MiddleCenter, layout::kTextMuted);
    layout::image(e, "Icon", root, layout::at(-60, -35, {96, 96}), "icons/cash").raycastTarget = false;
    controller.reward = layout::text(e, "Reward", root, layout::at(90, -35, {180, 80}), "", 56,
                                     TextAnchor::MiddleLeft, layout::kCash);

    // The bars wait off screen and slide in when the window shows.
    GameObject& bar = createRect(e, "CongratsBar", &root, {.anchoredPosition = {layout::kOffScreenLeft, 180}, .sizeDelta = {900, 120}}).gameObject();
    bar.addComponent<Image>("congrats_bar");
    controller.congratsBar = layout::rect(bar);
    controller.title = layout::text(e, "Title", bar, {.sizeDelta = {880, 100}}, "CONGRATULATIONS", 48);

    // Anchor and pivot are both on the bottom edge, so the y position is that of the bar's own
    // lower side. At -200 with a height of 140 its top lies 60 below the edge, out of sight until
    // the controller moves it.
    GameObject& bottom = createRect(e, "BottomBar", &root,
                                    {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0},
                                     .anchoredPosition = {0, -200}, .sizeDelta = {1280, 140}}).gameObject();
    controller.bottomBar = layout::rect(bottom);
    layout::button(e, "OK", bottom, {.sizeDelta = {240, 80}}, "OK", controller, &CongratsUIController::OK, "button");
    return window;
}

// One line of text on an object of 700 by 60. The label's anchors lie in opposite corners with a
// zero sizeDelta, so it takes the size of its parent; resize the parent, not the label.
GameObject& buildFloatingText(Engine& e, GameObject* parent) {
    GameObject& floating = createRect(e, UIPopUpManager::kFloatingTextTemplate, parent, {.sizeDelta = {700, 60}}).gameObject();
    floating.setActive(false);
    Text& label = layout::text(e, "Desc", floating, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, "", 32);
    floating.addComponent<AnimatedText>().desc = label;
    return floating;
}

// The rate-us window: its panels wait off screen and slide in when it shows.
GameObject& buildRateUsScreen(Engine& e, GameObject* parent) {
    GameObject& window = createFilling(e, RateUsController::kTemplate, parent).gameObject();
    window.setActive(false);
    window.addComponent<Image>("ui/shade");
    auto& screen = window.addComponent<RateUsScreen>();

    // Hung from its top edge, so the slide to 160 below the screen's top clears the top bar.
    RectPlacement topPlace = layout::top(0, 200, {820, 180});
    // With the pivot on the upper edge, y is the height of the panel's top. At 200 with a height
    // of 180 the lower edge stays 20 above the screen's top, so the panel is hidden before the
    // slide. A taller panel needs a higher starting point.
    topPlace.pivot = {0.5f, 1.0f};
    GameObject& top = layout::panel(e, "top", window, topPlace, "ui/popup");
    layout::text(e, "Title", top, layout::top(0, -36, {760, 56}), "RATE US", layout::kTitle, TextAnchor::MiddleCenter,
                 layout::kGold);
    // Five stars 60 apart run from x -120 to 120, which centres the row under the title and leaves
    // 8 units between pictures 52 wide.
    for (int i = 0; i < 5; ++i)
        layout::image(e, "Star" + std::to_string(i + 1), top, layout::top(-120 + i * 60.0f, -92, {52, 52}),
                      "icons/star");
    Text& message = layout::text(e, "textDesc", top, layout::bottom(0, 28, {780, 40}), RateUsScreen::kMessage,
                                 layout::kBody);
    // The screen keeps the message twice, as the object and as its Text component. Both must refer
    // to the same label.
    screen.textDesc = Ref<GameObject>(message.gameObject());
    screen.desc = message;
    screen.top = layout::rect(top);

    GameObject& hot = layout::panel(e, "hotGames", window, layout::at(layout::kOffScreenLeft, -54, {760, 140}));
    // Counting from 1 gives x -220, 0 and 220 and the pictures promo-1 to promo-3. The action
    // string is both the object's name and the argument passed with the click, which lets the
    // three buttons share ExitClicked.
    for (int g = 1; g <= 3; ++g) {
        const std::string action = "Game" + std::to_string(g);
        Button& b = layout::iconButton(e, action, hot, layout::at(-220 + (g - 1) * 220.0f, 0, {110, 110}),
                                       "menu/promo-" + std::to_string(g), "ui/button-flat");
        layout::onClick(b, screen, &RateUsScreen::ExitClicked, action);
    }
    screen.hotGames = layout::rect(hot);

    // The pivot moves to the lower edge, as the mirror of the top panel: at y -200 and 100 high,
    // the group's upper edge is 100 below the screen.
    RectPlacement bottomPlace = layout::bottom(0, -200, {900, 100});
    bottomPlace.pivot = {0.5f, 0.0f};
    GameObject& bottom = layout::group(e, "bottom", window, bottomPlace).gameObject();
    layout::button(e, "NoPressed", bottom, layout::at(-280, 0, layout::kMainButton), "LATER", screen,
                   &RateUsScreen::NoPressed, "ui/button-secondary");
    // Goes to the same handler as the game buttons, whereas its two neighbours each have a method
    // of their own.
    layout::actionButton(e, "MoreGames", bottom, layout::at(0, 0, layout::kMainButton), "MORE GAMES", screen,
                         &RateUsScreen::ExitClicked, "ui/button-secondary");
    layout::button(e, "YesPressed", bottom, layout::at(280, 0, layout::kMainButton), "RATE NOW", screen,
                   &RateUsScreen::YesPressed, "ui/button-success");
    screen.bottom = layout::rect(bottom);
    return window;
}

} // namespace

// The object names here are a contract: buildNotEnoughCashUI finds the bars, the text and the
// buttons by path. The buttons get no click handler in this function, because there is no
// controller yet to receive one.
GameObject& buildNotEnoughCashLayout(Engine& e, GameObject* parent) {
    GameObject& window = createFilling(e, UIPopUpManager::kNotEnoughCashTemplate, parent).gameObject();
    window.setActive(false);
    window.addComponent<Image>("ui/shade");
    // Anchored at the left edge of a 16:9 frame in the middle of the screen, the bar waits
    // off screen and slides to x 394, where its pivot puts it in the middle; the bottom
    // bar rises from below.
    GameObject& frame = createRect(e, "Frame", &window, layout::at(0, 0, {Canvas::kLayoutWidth, 720})).gameObject();
    constexpr float kBarWidth = 700;
    constexpr float kShownX = NotEnoughCreditUI::kLeftBarShownX;
    // The pivot is chosen so that the bar is centred when its x reaches kShownX. With a frame 1280
    // wide, a centred bar of 700 has its left edge at 290; 394 is 104 further in, so the pivot is
    // 104 / 700, about 0.149. Because it is computed from the constants, a change to the bar's
    // width or shown position keeps the bar centred.
    GameObject& left = layout::panel(
        e, "LeftBar", frame,
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f},
         .pivot = {(kShownX - (Canvas::kLayoutWidth - kBarWidth) / 2) / kBarWidth, 0.5f},
         .anchoredPosition = {-400, 60}, .sizeDelta = {kBarWidth, 260}},
        "ui/popup");
    layout::text(e, "Desc", left, layout::at(-90, 0, {460, 200}), "Not enough cash! Watch a video to get 100 cash.",
                 30);
    layout::image(e, "Picture", left, layout::at(240, 0, {160, 160}), "icons/cash").raycastTarget = false;
    GameObject& bottom = createRect(e, "BottomBar", &window,
                                    {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0},
                                     .anchoredPosition = {0, -200}, .sizeDelta = {1280, 140}}).gameObject();
    // The built-in caption is empty because the icon and the separate "+100" label below make up
    // the button's face.
    Button& video = layout::button(e, "WatchVideo", bottom, layout::at(-150, 0, layout::kMainButton), "",
                                   "ui/button-success");
    // Taken out of pointer hits so that a press on the icon falls to the button beneath it.
    layout::image(e, "Icon", video.gameObject(), layout::at(-60, 0, {56, 56}), "icons/video").raycastTarget = false;
    layout::text(e, "Label", video.gameObject(), layout::at(30, 0, {130, 50}), "+100", layout::kButtonText);
    layout::button(e, "Cancel", bottom, layout::at(150, 0, layout::kMainButton), "CLOSE", "ui/button-danger");
    return window;
}

// The layout with its controller: the video button asks for a rewarded video, the cross
// removes the window, and a watched video pays through the menus' ledger.
GameObject& buildNotEnoughCashUI(Engine& e, GameObject* parent) {
    GameObject& window = buildNotEnoughCashLayout(e, parent);
    auto& ui = window.addComponent<NotEnoughCreditUI>();
    // These paths must match the names given in buildNotEnoughCashLayout. The results are used at
    // once, so renaming or moving an object there has to be done here too.
    ui.leftBar = Ref<RectTransform>(rectTransformOf(*window.findChild("Frame/LeftBar")));
    ui.bottomBar = Ref<RectTransform>(rectTransformOf(*window.findChild("BottomBar")));
    ui.desc = Ref<Text>(window.findChild("Frame/LeftBar/Desc")->getComponent<Text>());
    ui.videoBtn = Ref<GameObject>(window.findChild("BottomBar/WatchVideo"));
    ui.crossBtn = Ref<GameObject>(window.findChild("BottomBar/Cancel"));
    layout::onClick(*ui.videoBtn->getComponent<Button>(), ui, &NotEnoughCreditUI::WatchVideo);
    layout::onClick(*ui.crossBtn->getComponent<Button>(), ui, &NotEnoughCreditUI::Cancel);
    return window;
}

// Registers the builder functions, not finished windows, so each one must keep the signature of an
// engine and a parent pointer. The names come from constants of the classes that own them, which
// keeps both sides on the same string.
void registerUiTemplates(Engine& engine) {
    engine.registerTemplate(UIPopUpManager::kRewardTemplate, buildCongratsScreen);
    engine.registerTemplate(UIPopUpManager::kFloatingTextTemplate, buildFloatingText);
    engine.registerTemplate(UIPopUpManager::kNotEnoughCashTemplate, buildNotEnoughCashUI);
    engine.registerTemplate(RateUsController::kTemplate, buildRateUsScreen);
}

// Title and description start empty for the caller to fill. The two buttons are handed to
// PopUpBaseUI as objects, with no click handler attached here.
GameObject& createPopUpBar(Engine& e, std::string name, GameObject& parent, Vec2 size) {
    // The popup shades what it lies over, all of it, and holds its bar in the middle.
    GameObject& popup = createFilling(e, std::move(name), &parent).gameObject();
    popup.setActive(false);
    popup.addComponent<Image>("ui/shade");
    auto& ui = popup.addComponent<PopUpBaseUI>();
    GameObject& bar = layout::panel(e, "Bar", popup, layout::at(0, 0, size), "popup_bar");
    // Stretched across the bar with a sizeDelta of -40, which leaves a margin of 20 on each side
    // whatever width the caller passes. The pivot on the upper edge makes the 60 units of height
    // hang down from the bar's top.
    ui.title = layout::text(e, "Title", bar,
                        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {-40, 60}}, "", 36);
    // Between the title line and the buttons' row.
    ui.description = layout::text(e, "Description", bar,
                              {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 15}, .sizeDelta = {-40, -170}},
                              "", 28);
    // The description is 170 shorter than the bar and raised by 15, so it ends 70 below the top
    // and 100 above the bottom. That lower strip is where this row goes. Each string is both the
    // object's name and its caption, and the lookups after the loop depend on it, so a new caption
    // must not simply replace it.
    for (auto [action, x] : {std::pair{"Ok", -130.0f}, std::pair{"Cancel", 130.0f}}) {
        layout::button(e, action, bar, layout::bottom(x, 55, {220, 70}), action, "button");
    }
    ui.okBtn = Ref<GameObject>(bar.findChild("Ok"));
    ui.cancelBtn = Ref<GameObject>(bar.findChild("Cancel"));
    return popup;
}

// The picture, the amount and OK are children of the popup, not of the panel; only the title
// belongs to the panel. Their positions count from the popup's middle, so moving the panel leaves
// them behind. They are created after it so that they lie over it.
GameObject& createGiftPopUp(Engine& e, std::string name, GameObject& parent) {
    GameObject& popup = createFilling(e, std::move(name), &parent).gameObject();
    popup.setActive(false);
    popup.addComponent<Image>("gift_backdrop").color = {0, 0, 0, 0.7f};
    auto& controller = popup.addComponent<RewardpopupUIController>();
    // The group goes on the popup's own object, above the shade, the panel and all the other
    // parts, so it takes in the whole popup at once.
    controller.cg = popup.addComponent<CanvasGroup>();
    // The picture, its amount and OK lie on a panel of their own in the middle, clear of
    // the screen under the shade.
    GameObject& panel = layout::panel(e, "Panel", popup, layout::at(0, 0, {520, 440}), "ui/popup");
    layout::text(e, "Title", panel, layout::top(0, -44, {460, 56}), "REWARD", layout::kHeading,
                 TextAnchor::MiddleCenter, layout::kGold);
    controller.reward = layout::image(e, "Reward", popup, layout::at(0, 45, {150, 150}), "gift");
    controller.reward->raycastTarget = false;
    controller.amount = layout::text(e, "Amount", popup, layout::at(0, -65, {400, 56}), "", layout::kTitle);
    layout::button(e, "OK", popup, layout::at(0, -160, layout::kMainButton), "OK", controller,
                   &RewardpopupUIController::okPressed, "button");
    return popup;
}

} // namespace vexo
