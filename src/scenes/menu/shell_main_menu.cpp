/*
 * Fills the main menu's first screen: drifting clouds, the title, the Play button, a row of wide
 * buttons, two side columns and the free cash popup. Most buttons pass an action string to the
 * controller's single ButtonClick, while Play, the privacy button and the popup's WATCH have
 * methods of their own on it. Sharing and the popup's LATER are handled by separate components.
 * What is created later lies over what came before, so the clouds come early and the popup last.
 */
#include "ads/watch_ad_panel_ui.h"
#include "platform/ui/screen_shape.h"
#include "scenes/menu/shell_build.h"
#include "ui/main_menu_ui_controller.h"
#include "ui/object_texture_offset.h"
#include "ui/share.h"

namespace vexo {

namespace {

void buildWatchAdPanel(Engine& e, GameObject& screen, MainMenuUIController& controller) {
    layout::Popup panel = layout::popup(e, "WatchAdPanel", screen, {620, 360}, "FREE CASH");
    // The window needs this component before LATER is bound below, where it is fetched from the
    // window again and dereferenced.
    panel.window.addComponent<WatchAdPanelUi>();
    layout::image(e, "Icon", panel.panel, layout::at(-200, 20, {96, 96}), "icons/video");
    layout::text(e, "Desc", panel.panel, layout::at(60, 20, {380, 120}), "Watch a video and get 500 cash!",
                 layout::kBody);
    // Calls WatchVideo directly. The side button of the same name only passes the string
    // "WatchVideo" to ButtonClick, so the two are not interchangeable.
    layout::onClick(iconLabelButton(e, "WatchVideo", panel.panel, layout::bottom(130, 64, {240, 80}), "WATCH",
                                    "icons/play", "ui/button-success"),
                    controller, &MainMenuUIController::WatchVideo);
    auto& cancel = layout::button(e, "Cancel", panel.panel, layout::bottom(-130, 64, {200, 80}), "LATER",
                                  "ui/button-secondary");
    layout::onClick(cancel, *panel.window.getComponent<WatchAdPanelUi>(), &WatchAdPanelUi::Cancel);
    controller.watchAdPanel = Ref<GameObject>(panel.window);
}

// A square button of the side columns: an icon over a small label.
void sideButton(Engine& e, const char* action, GameObject& parent, RectPlacement place, const char* label,
                const char* icon, MainMenuUIController& controller, const char* sprite = "ui/button-secondary") {
    // The action serves as object name and as ButtonClick's argument, so renaming a button here
    // also changes what the controller is asked to do.
    Button& b = iconLabelButton(e, action, parent, place, label, icon, sprite, true);
    layout::onClick(b, controller, &MainMenuUIController::ButtonClick, std::string(action));
}

// Thin clouds drifting behind the title: a strip of two copies of one band, scrolled a
// band's width every 50 s. A band is as wide as the widest canvas, so the strip covers
// the screen at every shape and every moment of the scroll.
void buildClouds(Engine& e, GameObject& screen) {
    constexpr float kBand = ScreenShape::kMaxWidth;
    GameObject& band = layout::group(e, "Clouds", screen, layout::topStrip(-200, 100)).gameObject();
    GameObject& strip = layout::group(e, "Strip", band, layout::at(0, 0, {2 * kBand, 100})).gameObject();
    // The copies are centred at plus and minus half a band, so they meet at x 0 and fill the strip
    // from end to end. As both show the same picture, a jump by one band's width cannot be seen.
    // They ignore the pointer, so they take no presses.
    for (float x : {-kBand / 2, kBand / 2})
        layout::image(e, "Band", strip, layout::at(x, 0, {kBand, 100}), "menu/clouds").raycastTarget = false;
    auto& scroll = band.addComponent<ObjectTextureOffset>();
    // In bands per second: 1 / 0.02 = 50 s for one band.
    scroll.scrollSpeed = 0.02f;
    scroll.rend = layout::rect(strip);
}

} // namespace

void buildMainMenu(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& screen = menu.at(ScreenId::MainMenu);
    menuBackdrop(e, screen);
    buildClouds(e, screen);
    auto& controller = screen.addComponent<MainMenuUIController>();
    screen.addComponent<MainMenuAnimationController>();

    layout::text(e, "GameTitle", screen, layout::top(0, -200, {600, 120}), "VEXO", 120, TextAnchor::MiddleCenter,
                 layout::kGold);
    layout::text(e, "Subtitle", screen, layout::top(0, -285, {600, 40}), "STREET  BRAWLER", layout::kHeading,
                 TextAnchor::MiddleCenter, layout::kTextMuted);

    Button& play = iconLabelButton(e, "Play", screen, layout::at(0, -30, {380, 116}), "PLAY", "icons/play");
    layout::onClick(play, controller, &MainMenuUIController::Play);

    GameObject& row = layout::group(e, "Row", screen, layout::at(0, -170, {1000, 80})).gameObject();
    struct Wide {
        const char* action;
        const char* label;
        const char* icon;
        float x;
    };
    // The controller receives the action, not the label, and the two can differ: SHOP sends
    // StoreInApp, while ARMORY sends Store. The buttons are 216 wide with centres 232 apart, which
    // leaves gaps of 16.
    for (const Wide& w : {Wide{"StoreInApp", "SHOP", "menu/icon-store", -348}, Wide{"Weapon", "WEAPONS", "menu/icon-weapon", -116},
                          Wide{"Store", "ARMORY", "icons/medipack", 116}, Wide{"Settings", "SETTINGS", "icons/gear", 348}}) {
        Button& b = iconLabelButton(e, w.action, row, layout::at(w.x, 0, {216, 80}), w.label, w.icon,
                                    "ui/button-secondary");
        layout::onClick(b, controller, &MainMenuUIController::ButtonClick, std::string(w.action));
    }

    // Daily features down the left, offers and links down the right.
    GameObject& left = layout::group(e, "Daily", screen, layout::topLeft(90, -370, {130, 440})).gameObject();
    // Both columns use the same steps: centres 115 apart and buttons 104 high, so 11 between
    // neighbours.
    sideButton(e, "DailyLogin", left, layout::top(0, -60, {120, 104}), "SPIN", "icons/wheel", controller);
    sideButton(e, "DailyBonus", left, layout::top(0, -175, {120, 104}), "BONUS", "menu/icon-calendar", controller);
    sideButton(e, "DailyTask", left, layout::top(0, -290, {120, 104}), "TASKS", "menu/icon-tasks", controller);
    sideButton(e, "Achievements", left, layout::top(0, -405, {120, 104}), "AWARDS", "menu/icon-trophy", controller);

    GameObject& right = layout::group(e, "Offers", screen, layout::topRight(-90, -370, {130, 440})).gameObject();
    sideButton(e, "WatchVideo", right, layout::top(0, -60, {120, 104}), "FREE CASH", "icons/video", controller,
               "ui/button-success");
    sideButton(e, "Promotions", right, layout::top(0, -175, {120, 104}), "GAMES", "menu/icon-games", controller);
    // Not made with sideButton, which would bind ButtonClick: the press goes to a Share component
    // on the button's own object.
    Button& share = iconLabelButton(e, "CallToShare", right, layout::top(0, -290, {120, 104}), "SHARE",
                                    "menu/icon-share", "ui/button-secondary", true);
    layout::onClick(share, share.gameObject().addComponent<Share>(), &Share::CallToShare);
    Button& privacy = iconLabelButton(e, "PrivacyPolicyPressed", right, layout::top(0, -405, {120, 104}), "PRIVACY",
                                      "menu/icon-privacy", "ui/button-secondary", true);
    layout::onClick(privacy, controller, &MainMenuUIController::PrivacyPolicyPressed);

    // Built last, so that the popup lies over the buttons of this screen.
    buildWatchAdPanel(e, screen, controller);
}

} // namespace vexo
