#include "scenes/common/templates_ui.h"

#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "scenes/common/layout.h"
#include "ui/congrats_ui_controller.h"
#include "ui/not_enough_credit_ui.h"
#include "ui/rewardpopup_ui_controller.h"
#include "platform/ui/button.h"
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

Text& addLabel(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, std::string text, int size) {
    Text& label = createRect(e, std::move(name), &parent, place).addComponent<Text>(std::move(text));
    label.fontSize = size;
    return label;
}

// A button that calls `method` on `target` while the target lives.
template <class T>
GameObject& addButton(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, T& target,
                      void (T::*method)()) {
    GameObject& object = createRect(e, name, &parent, place);
    object.addComponent<Image>("button");
    createRect(e, "Label", &object, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}})
        .addComponent<Text>(std::move(name));
    object.addComponent<Button>().addListener([ref = Ref<T>(target), method] {
        if (ref)
            (ref.get()->*method)();
    });
    return object;
}

GameObject& buildCongratsScreen(Engine& e, GameObject* parent) {
    GameObject& window = createFilling(e, UIPopUpManager::kRewardTemplate, parent);
    window.setActive(false);
    auto& controller = window.addComponent<CongratsUIController>();

    GameObject& root = createFilling(e, "Root", &window);
    root.addComponent<Image>("congrats_backdrop").color = {0, 0, 0, 0.7f};
    controller.root = layout::rect(root);

    // The bars wait off screen and slide in when the window shows.
    GameObject& bar = createRect(e, "CongratsBar", &root, {.anchoredPosition = {layout::kOffScreenLeft, 180}, .sizeDelta = {900, 120}});
    bar.addComponent<Image>("congrats_bar");
    controller.congratsBar = layout::rect(bar);
    controller.title = addLabel(e, "Title", bar, {.sizeDelta = {880, 100}}, "CONGRATULATIONS", 48);

    controller.desc = addLabel(e, "Desc", root, {.anchoredPosition = {0, 40}, .sizeDelta = {900, 60}}, "", 28);
    controller.reward = addLabel(e, "Reward", root, {.anchoredPosition = {0, -40}, .sizeDelta = {400, 80}}, "", 56);

    GameObject& bottom = createRect(e, "BottomBar", &root,
                                    {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0},
                                     .anchoredPosition = {0, -200}, .sizeDelta = {1280, 140}});
    controller.bottomBar = layout::rect(bottom);
    addButton(e, "OK", bottom, {.sizeDelta = {240, 80}}, controller, &CongratsUIController::OK);
    return window;
}

GameObject& buildFloatingText(Engine& e, GameObject* parent) {
    GameObject& floating = createRect(e, UIPopUpManager::kFloatingTextTemplate, parent, {.sizeDelta = {700, 60}});
    floating.setActive(false);
    Text& label = addLabel(e, "Desc", floating, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, "", 32);
    floating.addComponent<AnimatedText>().desc = label;
    return floating;
}

// The rate-us window: its panels wait off screen and slide in when it shows.
GameObject& buildRateUsScreen(Engine& e, GameObject* parent) {
    GameObject& window = createFilling(e, RateUsController::kTemplate, parent);
    window.setActive(false);
    window.addComponent<Image>("ui/shade");
    auto& screen = window.addComponent<RateUsScreen>();

    // Hung from its top edge, so the slide to 160 below the screen's top clears the top bar.
    RectPlacement topPlace = layout::top(0, 200, {820, 180});
    topPlace.pivot = {0.5f, 1.0f};
    GameObject& top = layout::panel(e, "top", window, topPlace, "ui/popup");
    layout::text(e, "Title", top, layout::top(0, -36, {760, 56}), "RATE US", layout::kTitle, TextAnchor::MiddleCenter,
                 layout::kGold);
    for (int i = 0; i < 5; ++i)
        layout::image(e, "Star" + std::to_string(i + 1), top, layout::top(-120 + i * 60.0f, -92, {52, 52}),
                      "icons/star");
    Text& message = layout::text(e, "textDesc", top, layout::bottom(0, 28, {780, 40}), RateUsScreen::kMessage,
                                 layout::kBody);
    screen.textDesc = Ref<GameObject>(message.gameObject());
    screen.desc = message;
    screen.top = layout::rect(top);

    GameObject& hot = layout::panel(e, "hotGames", window, layout::at(layout::kOffScreenLeft, -54, {760, 140}));
    for (int g = 1; g <= 3; ++g) {
        const std::string action = "Game" + std::to_string(g);
        Button& b = layout::iconButton(e, action, hot, layout::at(-220 + (g - 1) * 220.0f, 0, {110, 110}),
                                       "menu/promo-" + std::to_string(g), "ui/button-flat");
        layout::onClick(b, screen, &RateUsScreen::ExitClicked, action);
    }
    screen.hotGames = layout::rect(hot);

    RectPlacement bottomPlace = layout::bottom(0, -200, {900, 100});
    bottomPlace.pivot = {0.5f, 0.0f};
    GameObject& bottom = layout::group(e, "bottom", window, bottomPlace).gameObject();
    layout::button(e, "NoPressed", bottom, layout::at(-280, 0, layout::kMainButton), "LATER", screen,
                   &RateUsScreen::NoPressed, "ui/button-secondary");
    layout::actionButton(e, "MoreGames", bottom, layout::at(0, 0, layout::kMainButton), "MORE GAMES", screen,
                         &RateUsScreen::ExitClicked, "ui/button-secondary");
    layout::button(e, "YesPressed", bottom, layout::at(280, 0, layout::kMainButton), "RATE NOW", screen,
                   &RateUsScreen::YesPressed, "ui/button-success");
    screen.bottom = layout::rect(bottom);
    return window;
}

} // namespace

GameObject& buildNotEnoughCashLayout(Engine& e, GameObject* parent) {
    GameObject& window = createFilling(e, UIPopUpManager::kNotEnoughCashTemplate, parent);
    window.setActive(false);
    window.addComponent<Image>("ui/shade");
    // Anchored at the left edge, the bar waits off screen and slides to x 394; the bottom
    // bar rises from below.
    GameObject& left = layout::panel(e, "LeftBar", window,
                                     {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {-400, 60},
                                      .sizeDelta = {700, 260}},
                                     "ui/popup");
    layout::text(e, "Desc", left, layout::fill(30), "Not enough cash! Watch a video to get 100 cash.", 30);
    layout::image(e, "Picture", window, layout::at(330, 60, {200, 200}), "icons/cash").raycastTarget = false;
    GameObject& bottom = createRect(e, "BottomBar", &window,
                                    {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0},
                                     .anchoredPosition = {0, -200}, .sizeDelta = {1280, 140}});
    Button& video = layout::button(e, "WatchVideo", bottom, layout::at(-150, 0, layout::kMainButton), "",
                                   "ui/button-success");
    layout::image(e, "Icon", video.gameObject(), layout::at(-60, 0, {56, 56}), "icons/video").raycastTarget = false;
    layout::text(e, "Label", video.gameObject(), layout::at(30, 0, {130, 50}), "+100", layout::kButtonText);
    layout::button(e, "Cancel", bottom, layout::at(150, 0, layout::kMainButton), "CLOSE", "ui/button-danger");
    return window;
}

// The layout with its controller: the video button asks for a rewarded video, the cross
// removes the window, and a watched video pays through the hub's ledger.
GameObject& buildNotEnoughCashUI(Engine& e, GameObject* parent) {
    GameObject& window = buildNotEnoughCashLayout(e, parent);
    auto& ui = window.addComponent<NotEnoughCreditUI>();
    ui.leftBar = Ref<RectTransform>(rectTransformOf(*window.findChild("LeftBar")));
    ui.bottomBar = Ref<RectTransform>(rectTransformOf(*window.findChild("BottomBar")));
    ui.desc = Ref<Text>(window.findChild("LeftBar/Desc")->getComponent<Text>());
    ui.videoBtn = Ref<GameObject>(window.findChild("BottomBar/WatchVideo"));
    ui.crossBtn = Ref<GameObject>(window.findChild("BottomBar/Cancel"));
    ui.addCash = [&e](int32_t cash) {
        if (StoreManager* ledger = GameController::Instance(e).storeManager.get())
            ledger->addCash(cash);
    };
    layout::onClick(*ui.videoBtn->getComponent<Button>(), ui, &NotEnoughCreditUI::WatchVideo);
    layout::onClick(*ui.crossBtn->getComponent<Button>(), ui, &NotEnoughCreditUI::Cancel);
    return window;
}

void registerUiTemplates(Engine& engine) {
    engine.registerTemplate(UIPopUpManager::kRewardTemplate, buildCongratsScreen);
    engine.registerTemplate(UIPopUpManager::kFloatingTextTemplate, buildFloatingText);
    engine.registerTemplate(UIPopUpManager::kNotEnoughCashTemplate, buildNotEnoughCashUI);
    engine.registerTemplate(RateUsController::kTemplate, buildRateUsScreen);
}

GameObject& createPopUpBar(Engine& e, std::string name, GameObject& parent, Vec2 size) {
    GameObject& bar = createRect(e, std::move(name), &parent, {.sizeDelta = size});
    bar.setActive(false);
    bar.addComponent<Image>("popup_bar");
    auto& ui = bar.addComponent<PopUpBaseUI>();
    ui.title = addLabel(e, "Title", bar,
                        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {-40, 60}}, "", 36);
    // Between the title line and the buttons' row.
    ui.description = addLabel(e, "Description", bar,
                              {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 15}, .sizeDelta = {-40, -170}},
                              "", 28);
    for (auto [action, x] : {std::pair{"Ok", -130.0f}, std::pair{"Cancel", 130.0f}}) {
        GameObject& button = createRect(e, action, &bar,
                                        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0},
                                         .anchoredPosition = {x, 20}, .sizeDelta = {220, 70}});
        button.addComponent<Image>("button");
        button.addComponent<Button>();
        createRect(e, "Label", &button, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}})
            .addComponent<Text>(action);
    }
    ui.okBtn = Ref<GameObject>(bar.findChild("Ok"));
    ui.cancelBtn = Ref<GameObject>(bar.findChild("Cancel"));
    return bar;
}

GameObject& createGiftPopUp(Engine& e, std::string name, GameObject& parent) {
    GameObject& popup = createFilling(e, std::move(name), &parent);
    popup.setActive(false);
    popup.addComponent<Image>("gift_backdrop").color = {0, 0, 0, 0.7f};
    auto& controller = popup.addComponent<RewardpopupUIController>();
    controller.cg = popup.addComponent<CanvasGroup>();
    controller.reward = createRect(e, "Reward", &popup, {.anchoredPosition = {0, 40}, .sizeDelta = {240, 240}})
                            .addComponent<Image>("gift");
    addButton(e, "OK", popup, {.anchoredPosition = {0, -200}, .sizeDelta = {240, 80}}, controller,
              &RewardpopupUIController::okPressed);
    return popup;
}

} // namespace vexo
