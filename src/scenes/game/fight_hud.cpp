/*
 * Lays out what a fight draws over the stage: two health bars, the combo text, the menu screens
 * and a black fader on top. buildFightHud makes and registers all the menu screens first, then
 * fills only the loading screen and the touch controls; the others stay as plain screens here. The
 * returned MenuManager is the way to reach them and the fader. Whoever adds to the canvas
 * afterwards can call raiseFader to bring the fader back to the front.
 */
#include "scenes/game/fight_hud.h"

#include <string>

#include "core/loading_bar.h"
#include "gameplay/combo_counter.h"
#include "gameplay/health_bar.h"
#include "platform/combat/input_manager.h"
#include "platform/combat/menu_manager.h"
#include "platform/combat/ui_fader.h"
#include "platform/engine/engine.h"
#include "scenes/common/layout.h"

namespace vexo {

namespace {

// These names are the keys for menuScreen. "Loading" and "TouchScreenControls" are looked up again
// by literal in buildFightHud and used without a check, so they must stay in this list.
constexpr const char* kMenus[] = {"Loading", "CounterPanel", "Pause Screen", "TouchScreenControls", "GameOver",
                                  "LevelComplete"};

void buildLoading(Engine& e, GameObject& screen) {
    layout::backdrop(e, screen);
    layout::text(e, "Title", screen, layout::at(0, 60, {800, 80}), "GET READY", layout::kTitle);
    auto& bar = layout::bar(e, "LoadingBar", screen, layout::at(0, -40, {640, 28}));
    bar.setFillAmount(0.0f);
    screen.addComponent<LoadingBar>().bar = Ref<Image>(bar);
}

void buildHealthBar(Engine& e, GameObject& hud, const char* name, bool isPlayer) {
    // Under the banner's strip (the top 100 units): at 4:3 the strip beside the banner is
    // too narrow for a bar.
    constexpr float kWidth = 280;
    // The two bars mirror each other about the screen's middle. Centred 142 down and 70 high, each
    // starts 107 below the top, clear of the banner's 100.
    const RectPlacement place = isPlayer ? layout::topLeft(170, -142, {kWidth, 70})
                                         : layout::topRight(-170, -142, {kWidth, 70});
    GameObject& group = layout::group(e, name, hud, place).gameObject();
    auto& label = layout::text(e, isPlayer ? "PlayerName" : "EnemyName", group, layout::top(0, -14, {kWidth, 28}), "",
                               layout::kBody, isPlayer ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
    auto& slider = layout::slider(e, isPlayer ? "PlayerHealth" : "EnemyHealth", group,
                                  layout::bottom(0, 16, {kWidth, 26}), 0.0f, 1.0f, 1.0f);
    auto& bar = group.addComponent<HealthBar>();
    bar.isPlayer = isPlayer;
    bar.nameField = Ref<Text>(label);
    bar.HpSlider = Ref<Slider>(slider);
}

// A direction control leaves isAction at its default; touchAction is the counterpart that sets it
// and gives an action instead.
void touchControl(Engine& e, GameObject& parent, const char* name, const RectPlacement& place, const char* sprite,
                  Vec2 direction) {
    auto& img = layout::image(e, name, parent, place, sprite, {1, 1, 1, 0.55f});
    auto& control = img.gameObject().addComponent<TouchControl>();
    control.direction = direction;
}

// The four arrows sit 100 units from a shared centre at (190, 190) in the lower left corner. The
// action buttons are placed from the right edge, hence their negative x. Kick and Jump are 150
// apart at a size of 110, which leaves 40 between them.
void buildTouchControls(Engine& e, GameObject& screen) {
    const Vec2 pad{96, 96};
    touchControl(e, screen, "Left", layout::bottomLeft(90, 190, pad), "fight/pad-left", {-1, 0});
    touchControl(e, screen, "Right", layout::bottomLeft(290, 190, pad), "fight/pad-right", {1, 0});
    touchControl(e, screen, "Up", layout::bottomLeft(190, 290, pad), "fight/pad-up", {0, 1});
    touchControl(e, screen, "Down", layout::bottomLeft(190, 90, pad), "fight/pad-down", {0, -1});
    const Vec2 button{110, 110};
    touchAction(e, screen, "Punch", layout::bottomRight(-220, 200, button), INPUTACTION::PUNCH);
    touchAction(e, screen, "Kick", layout::bottomRight(-90, 250, button), INPUTACTION::KICK);
    touchAction(e, screen, "Jump", layout::bottomRight(-90, 100, button), INPUTACTION::JUMP);
    touchAction(e, screen, "Defend", layout::bottomRight(-350, 120, button), INPUTACTION::DEFEND);
}

} // namespace

// An empty label falls back to the object's name, so "Punch" needs no separate caption. The image
// and the control share one object, and the returned object can be used to show or hide the whole
// button.
GameObject& touchAction(Engine& e, GameObject& parent, const std::string& name, const RectPlacement& place,
                        INPUTACTION action, const std::string& label) {
    auto& face = layout::image(e, name, parent, place, "ui/button-round", {1, 1, 1, 0.6f});
    layout::text(e, "Label", face.gameObject(), layout::fill(), label.empty() ? name : label, layout::kSmall);
    auto& control = face.gameObject().addComponent<TouchControl>();
    control.isAction = true;
    control.action = action;
    return face.gameObject();
}

MenuManager& buildFightHud(Engine& e, GameObject& canvas) {
    GameObject& hud = layout::group(e, "HUD", canvas).gameObject();
    buildHealthBar(e, hud, "PlayerHealthBar", true);
    buildHealthBar(e, hud, "EnemyHealthBar", false);
    // Beside the ammunition, under the loadout's row.
    auto& combo = layout::text(e, "combo", hud, layout::topLeft(400, -290, {280, 44}), "", layout::kHeading,
                               TextAnchor::MiddleLeft, layout::kGold);
    // The counter lives on the HUD object and only refers to the text, so the text can be switched
    // off without disabling the counter.
    hud.addComponent<ComboCounter>().combo = Ref<Text>(combo);

    GameObject& host = layout::group(e, "UIManager", canvas).gameObject();
    auto& menus = host.addComponent<MenuManager>();
    // Every screen has to be registered before the lookups below, which dereference what
    // menuScreen returns.
    for (const char* name : kMenus) {
        GameObject& screen = layout::screen(e, name, host);
        menus.addMenu(name, screen);
    }
    buildLoading(e, *menus.menuScreen("Loading"));
    buildTouchControls(e, *menus.menuScreen("TouchScreenControls"));
    // Only Android switches the touch controls on here; elsewhere the screen is built all the same
    // and keeps the state layout::screen gave it.
    if (e.app().isAndroid())
        menus.menuScreen("TouchScreenControls")->setActive(true);

    // Created last so that it covers the HUD and the menus. It starts fully transparent, undrawn
    // and out of pointer hits, so it neither hides the fight nor swallows presses on the controls
    // beneath.
    auto& shade = layout::image(e, "Fader", canvas, layout::fill(), "", Color::black());
    shade.color.a = 0.0f;
    shade.raycastTarget = false;
    shade.setDrawn(false);
    menus.fader = Ref<UIFader>(shade.gameObject().addComponent<UIFader>());
    return menus;
}

// Later siblings draw over earlier ones, so anything added to the canvas after buildFightHud would
// stay visible through a fade. Call this once those objects exist; without a fader it does
// nothing.
void raiseFader(MenuManager& menus) {
    if (UIFader* fader = menus.fader.get())
        fader->gameObject().setAsLastSibling();
}

} // namespace vexo
