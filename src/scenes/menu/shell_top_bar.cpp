#include "platform/ui/canvas_group.h"
#include "platform/ui/narrow_place.h"
#include "scenes/menu/shell_build.h"
#include "scenes/common/templates_ui.h"
#include "ui/main_menu_ui_controller.h"
#include "ui/screen_fader.h"
#include "ui/top_bar_ui_controller.h"
#include "ui/ui_pop_up_manager.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

constexpr float kBarHeight = 96;
constexpr float kMiddle = -kBarHeight / 2;
// Where the left group of buttons ends and the right group of totals begins, from their
// edges: narrower than both and the banner's place between them, the screen moves the
// inner items of each group to a second row under the banner.
constexpr float kLeftGroupEnd = 306;
constexpr float kRightGroupStart = 314;
constexpr float kAllInOneRow = kLeftGroupEnd + layout::kBannerPlace.x + kRightGroupStart;
constexpr float kSecondRow = -layout::kBannerPlace.y - 30;

void secondRowWhenNarrow(GameObject& item, float x) {
    auto& narrow = item.addComponent<NarrowPlace>();
    narrow.belowWidth = kAllInOneRow;
    narrow.narrowPosition = {x, kSecondRow};
}

// One balance: a well with the currency's icon and its total. The totals sit at the
// right end and the buttons at the left, clear of the banner ad in the middle.
Text& total(Engine& e, GameObject& bar, const char* name, const char* icon, float x, Color colour) {
    // The slot's name comes from its text, so "coinsCount" sits inside "coinsCountSlot".
    GameObject& slot = layout::panel(e, std::string(name) + "Slot", bar, layout::topRight(x, kMiddle, {100, 52}),
                                     "ui/slot");
    layout::image(e, "Icon", slot, layout::at(-30, 0, {32, 32}), icon);
    return layout::text(e, name, slot, layout::at(17, 0, {64, 40}), "0", layout::kBody, TextAnchor::MiddleLeft,
                        colour);
}

} // namespace

void buildTopBar(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& bar = menu.topBar;
    layout::image(e, "Bar", bar, layout::topStrip(kMiddle, kBarHeight), "ui/top-bar");
    auto& ui = bar.addComponent<TopBarUiController>();
    ui.refScreenHandler = Ref<UIScreensHandler>(menu.handler);

    // The exit button is the main menu's "Exit"; the back button is the bar's own.
    Button& exit = layout::iconButton(e, "Exit", bar, layout::topLeft(44, kMiddle, {60, 60}), "menu/icon-exit",
                                      "ui/button-danger");
    if (menu.has(ScreenId::MainMenu))
        if (auto* mainMenu = menu.at(ScreenId::MainMenu).getComponent<MainMenuUIController>())
            layout::onClick(exit, *mainMenu, &MainMenuUIController::ButtonClick, std::string("Exit"));
    ui.exitBtn = Ref<GameObject>(exit.gameObject());
    Button& back = layout::iconButton(e, "Back", bar, layout::topLeft(44, kMiddle, {60, 60}), "icons/back");
    layout::onClick(back, ui, &TopBarUiController::ButtonClicks, std::string("Back"));
    ui.backBtn = Ref<GameObject>(back.gameObject());
    back.gameObject().setActive(false);

    ui.coinsCount = total(e, bar, "coinsCount", "icons/coin", -264, layout::kGold);
    ui.cashCount = total(e, bar, "cashCount", "icons/cash", -160, layout::kCash);
    ui.xpCount = total(e, bar, "xpCount", "icons/xp", -56, layout::kText);
    secondRowWhenNarrow(*bar.findChild("coinsCountSlot"), -160);
    secondRowWhenNarrow(*bar.findChild("cashCountSlot"), -56);

    struct Action {
        const char* name;
        const char* icon;
        float x;
        float narrowX; // 0: stays in the first row
    };
    for (const Action& a : {Action{"RateUs", "menu/icon-rate", 106, 0}, Action{"LeaderBoard", "menu/icon-leaderboard", 164, 44},
                            Action{"Achievement", "menu/icon-trophy", 222, 106}}) {
        Button& b = layout::iconButton(e, a.name, bar, layout::topLeft(a.x, kMiddle, {52, 52}), a.icon);
        layout::onClick(b, ui, &TopBarUiController::ButtonClicks, std::string(a.name));
        if (a.narrowX != 0)
            secondRowWhenNarrow(b.gameObject(), a.narrowX);
    }
    Button& video = layout::iconButton(e, "WatchVideo", bar, layout::topLeft(280, kMiddle, {52, 52}), "icons/video",
                                       "ui/button-success");
    layout::onClick(video, ui, &TopBarUiController::WatchVideo);
    secondRowWhenNarrow(video.gameObject(), 164);
}

void buildPopUps(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& popups = menu.popups;
    auto& manager = popups.addComponent<UIPopUpManager>();
    // The bars come back from createPopUpBar inactive, so no pop-up shows until one is activated.
    manager.smallPopUpBar = Ref<GameObject>(createPopUpBar(e, "SmallPopUp", popups, {520, 280}));
    manager.mediumPopUpBar = Ref<GameObject>(createPopUpBar(e, "MediumPopUp", popups, {720, 380}));
    manager.largePopUpBar = Ref<GameObject>(createPopUpBar(e, "LargePopUp", popups, {920, 500}));

    // A dark veil that lifts after every switch of screens; taps go through it.
    Image& veil = layout::image(e, "ScreenFader", popups, layout::fill(), "", Color{0, 0, 0, 0.6f});
    veil.raycastTarget = false;
    GameObject& fader = veil.gameObject();
    fader.addComponent<CanvasGroup>().blocksRaycasts = false;
    auto& screenFader = fader.addComponent<ScreenFader>();
    screenFader.isForward = false;
    screenFader.autoHide = true;
    screenFader.speed = 0.01f;
    // The veil waits inactive with its settings in place; the Ref given to the handler below is
    // how it is reached later.
    fader.setActive(false);
    menu.handler.screenFader = Ref<ScreenFader>(screenFader);
}

} // namespace vexo
