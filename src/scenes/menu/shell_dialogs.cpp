/*
 * Fills the settings, exit and loading screens. The settings and exit builders add a controller to
 * the screen first, then create the widgets, bind them to the controller's methods and store in
 * its fields the parts it works on later. The exit dialog is built in its waiting state, with its
 * parts off screen or inactive, and the controller receives their rectangles. The loading screen
 * has no controller and is only a picture.
 */
#include "platform/ui/dropdown.h"
#include "scenes/menu/shell_build.h"
#include "ui/exit_ui_controller.h"
#include "ui/settings_ui_controller.h"

namespace vexo {

namespace {

// Settings rows: a label on the left, the control on the right.
constexpr float kLabelX = -150;
constexpr float kControlX = 130;

// Places one row's icon and label at height y. The icon is centred at -260 and ends at -238; the
// label, 200 wide around -130, starts at -230, which leaves 8 between them. The rows below are 80
// apart, from -130 to -370.
void settingsLabel(Engine& e, GameObject& panel, const char* name, const char* label, const char* icon, float y) {
    layout::image(e, std::string(name) + "Icon", panel, layout::top(kLabelX - 110, y, {44, 44}), icon);
    layout::text(e, name, panel, layout::top(kLabelX + 20, y, {200, 44}), label, layout::kButtonText,
                 TextAnchor::MiddleLeft);
}

} // namespace

void buildSettings(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& screen = menu.at(ScreenId::Settings);
    menuBackdrop(e, screen);
    // Has to exist before the switches are made, because they take their two sprites from its
    // onOffSprite.
    auto& ui = screen.addComponent<SettingsUIController>();
    GameObject& panel = layout::panel(e, "Panel", screen, layout::at(0, -30, {700, 520}), "ui/popup");
    layout::text(e, "Title", panel, layout::top(0, -48, {600, 60}), "SETTINGS", layout::kTitle,
                 TextAnchor::MiddleCenter, layout::kGold);

    settingsLabel(e, panel, "MusicLabel", "MUSIC", "menu/icon-music", -130);
    Button& music = layout::onOffSwitch(e, "MusicClicked", panel, layout::top(kControlX, -130, {140, 56}),
                                        ui.onOffSprite[0], ui.onOffSprite[1]);
    layout::onClick(music, ui, &SettingsUIController::MusicClicked);
    // The controller keeps the switch's Image, not the Button: that is the part that shows the on
    // or off sprite.
    ui.Music = *music.gameObject().getComponent<Image>();

    settingsLabel(e, panel, "SoundLabel", "SOUND", "menu/icon-sound", -210);
    Button& sound = layout::onOffSwitch(e, "SoundClicked", panel, layout::top(kControlX, -210, {140, 56}),
                                        ui.onOffSprite[0], ui.onOffSprite[1]);
    layout::onClick(sound, ui, &SettingsUIController::SoundClicked);
    ui.Sound = *sound.gameObject().getComponent<Image>();

    settingsLabel(e, panel, "SensitivityLabel", "SENSITIVITY", "icons/gear", -290);
    Slider& slider = layout::slider(e, "sensitivitySlider", panel, layout::top(kControlX + 40, -290, {260, 28}), 0.0f,
                                    layout::kSensitivitySliderMax, 0.5f);
    // The slider already has its starting 0.5 when the handler is connected, so setting that value
    // does not count as a change by the player. The new value is not passed on, since
    // sensitivityChanged takes no argument. The lambda holds `ui` by plain reference and must not
    // outlive it; the Ref names the object that the connection belongs to.
    slider.onValueChanged.connect(Ref<Object>(ui), [&ui](float) { ui.sensitivityChanged(); });
    ui.sensitivitySlider = slider;

    settingsLabel(e, panel, "LanguageLabel", "LANGUAGE", "menu/icon-info", -370);
    // Like the slider, 260 wide and centred 40 further right than the switches, so it covers x
    // from 40 to 300 and stays clear of the label, which ends at -30.
    GameObject& language = layout::panel(e, "dropdown", panel, layout::top(kControlX + 40, -370, {260, 56}), "ui/slot");
    Dropdown& dropdown = language.addComponent<Dropdown>();
    dropdown.options = {"English"};
    dropdown.onValueChanged.connect(Ref<Object>(ui), [&ui](int value) { ui.FuctionDropdown(value); });
    layout::text(e, "Label", language, layout::fill(), "English", layout::kButtonText);
    ui.dropdown = dropdown;

    layout::actionButton(e, "Back", panel, layout::bottom(0, 60, layout::kMainButton), "BACK", ui,
                         &SettingsUIController::SettingBtnsClicked, "ui/button-secondary");
}

void buildExitDialog(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& screen = menu.at(ScreenId::ExitDialog);
    menuBackdrop(e, screen);
    // Lies over the hills but under the panels, which are created after it, so only the background
    // is dimmed.
    layout::image(e, "Shade", screen, layout::fill(), "ui/shade");
    auto& ui = screen.addComponent<ExitUIController>();

    // Each panel waits off screen and slides in when the dialog shows.
    GameObject& top = layout::panel(e, "topBar", screen, layout::top(0, 220, {760, 100}), "ui/popup");
    layout::text(e, "Title", top, layout::fill(), "QUIT GAME", layout::kTitle, TextAnchor::MiddleCenter, layout::kGold);
    ui.topBar = layout::rect(top);

    Text& question = layout::text(e, "description", screen, layout::at(0, 60, {900, 50}), ExitUIController::kQuestion,
                                  layout::kHeading);
    // Unlike the panels, the question waits at its place on the screen, so it has to be inactive
    // until it is shown.
    question.gameObject().setActive(false);
    ui.description = layout::rect(question.gameObject());

    GameObject& hot = layout::panel(e, "hotGames", screen, layout::at(layout::kOffScreenLeft, -70, {900, 150}));
    layout::text(e, "Label", hot, layout::at(-330, 0, {200, 60}), "HOT GAMES", layout::kButtonText,
                 TextAnchor::MiddleCenter, layout::kTextMuted);
    for (int g = 1; g <= 3; ++g) {
        // One string is both the object's name and the argument given to ExitClicked: Game1, Game2
        // and Game3, at x -150, 50 and 250.
        const std::string action = "Game" + std::to_string(g);
        Button& b = layout::iconButton(e, action, hot, layout::at(-150 + (g - 1) * 200.0f, 0, {120, 120}),
                                       "menu/promo-" + std::to_string(g), "ui/button-flat");
        layout::onClick(b, ui, &ExitUIController::ExitClicked, action);
    }
    ui.hotGames = layout::rect(hot);

    // The three buttons are children of one group, so moving its rectangle moves them together. At
    // -200 the group's upper edge is 150 below the screen's bottom edge.
    GameObject& bottom = layout::group(e, "bottomBtns", screen, layout::bottom(0, -200, {900, 100})).gameObject();
    layout::actionButton(e, "Cancel", bottom, layout::at(-280, 0, layout::kMainButton), "NO", ui,
                         &ExitUIController::ExitClicked, "ui/button-secondary");
    // iconLabelButton binds no handler, so the action name is passed by hand and has to stay the
    // one ExitClicked expects.
    layout::onClick(iconLabelButton(e, "RateUs", bottom, layout::at(0, 0, layout::kMainButton), "RATE", "menu/icon-rate"),
                    ui, &ExitUIController::ExitClicked, std::string("RateUs"));
    layout::button(e, "YesPressed", bottom, layout::at(280, 0, layout::kMainButton), "YES", ui,
                   &ExitUIController::YesPressed, "ui/button-danger");
    ui.bottomBtns = layout::rect(bottom);
}

void buildLoading(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& screen = menu.at(ScreenId::Loading);
    menuBackdrop(e, screen);
    layout::text(e, "Title", screen, layout::at(0, 60, {900, 80}), "LOADING", layout::kTitle, TextAnchor::MiddleCenter,
                 layout::kGold);
    layout::text(e, "Hint", screen, layout::at(0, 0, {900, 40}), "Get ready to fight!", layout::kBody,
                 TextAnchor::MiddleCenter, layout::kTextMuted);
    // The bar is full from the start; it does not measure progress here.
    layout::bar(e, "loadingBar", screen, layout::at(0, -70, {600, 24}), "ui/bar-fill-gold").setFillAmount(1.0f);
}

} // namespace vexo
