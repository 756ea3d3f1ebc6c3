// The loadout's interface in the fight: a row of buttons under the player's health bar
// (the gun, its reload and the four consumables, each with its count), the ammunition
// and reload bar under the gun, the shield bar over the health bar, the refusal notice,
// and the same six actions among the touch controls.
#include <string>

#include "gameplay/loadout_hud.h"
#include "platform/combat/input_manager.h"
#include "platform/combat/menu_manager.h"
#include "scenes/game/fight_hud.h"
#include "scenes/game/game_build.h"
#include "scenes/common/layout.h"

namespace vexo {

namespace {

// One row describes an action for both the button row and the touch controls, so the two cannot
// drift apart.
struct LoadoutAction {
    const char* name;  // the button's name: its action
    const char* icon;
    const char* label; // on the touch control
    INPUTACTION action;
    // Points to the list in LoadoutHud that collects this action's count texts. Both the row and
    // the touch set append to it, so one count can be shown in two places.
    std::vector<Ref<Text>> LoadoutHud::*count; // null for the gun's two
    const char* countName;
};

// The order matters: it sets the position in the button row, and buildTouchSet pairs each entry
// with the place at the same index.
const LoadoutAction kActions[] = {
    {"Shoot", "fight/icon-shoot", "Shoot", INPUTACTION::SHOOT, nullptr, nullptr},
    {"Reload", "fight/icon-reload", "Reload", INPUTACTION::RELOAD, nullptr, nullptr},
    {"UseMediPack", "fight/icon-medipack", "Medi", INPUTACTION::MEDIPACK, &LoadoutHud::mediPackCountText,
     "mediPackCountText"},
    {"FireMissile", "fight/icon-missile", "Missile", INPUTACTION::MISSILE, &LoadoutHud::missileCountText,
     "missileCountText"},
    {"CallAirStrike", "fight/icon-air-strike", "Strike", INPUTACTION::AIRSTRIKE, &LoadoutHud::airStrikeCountText,
     "airStrikeCountText"},
    {"ThrowGrenade", "fight/icon-grenade", "Grenade", INPUTACTION::GRENADE, &LoadoutHud::grenadeCountText,
     "grenadeCountText"},
};

constexpr Vec2 kHudButton{64, 64};

// The count in a consumable button's lower right corner.
void countBadge(Engine& e, GameObject& button, LoadoutHud& hud, const LoadoutAction& a, float size) {
    // The gun's two actions have no count and get no badge.
    if (!a.count)
        return;
    // The badge scales with its button: a 64 button gets one of about 27 by 23, an 80 button one
    // of about 34 by 29.
    GameObject& badge = layout::panel(e, "CountBadge", button, layout::bottomRight(-size * 0.18f, size * 0.18f,
                                                                                  {size * 0.42f, size * 0.36f}),
                                      "ui/slot");
    auto& count = layout::text(e, a.countName, badge, layout::fill(), "0", layout::kSmall);
    count.raycastTarget = false;
    (hud.*a.count).emplace_back(count);
    // The grenade's buttons are also collected themselves, from the row and from the touch
    // controls alike.
    if (a.action == INPUTACTION::GRENADE)
        hud.grenadeButtons.emplace_back(button);
}

// Builds the buttons and, beside them on the HUD root, the ammunition text and reload bar, and
// hands each to LoadoutHud through its references.
void buildHudRow(Engine& e, GameObject& hudRoot, LoadoutHud& hud) {
    GameObject& row = layout::group(e, "LoadoutButtons", hudRoot, layout::topLeft(250, -222, {460, 72})).gameObject();
    hud.hudButtons = Ref<GameObject>(row);
    for (size_t i = 0; i < std::size(kActions); ++i) {
        const LoadoutAction& a = kActions[i];
        // A step of 74 leaves a gap of 10 between buttons 64 wide. Six buttons run from x 36 to
        // 406 and fit the row's 460; a seventh would need a wider row.
        Button& b = layout::iconButton(e, a.name, row, layout::topLeft(36.0f + 74.0f * static_cast<float>(i), -36,
                                                                       kHudButton), a.icon);
        layout::onClick(b, hud, &LoadoutHud::press, a.action);
        countBadge(e, b.gameObject(), hud, a, kHudButton.x);
    }
    auto& ammo = layout::text(e, "ammoText", hudRoot, layout::topLeft(94, -282, {140, 28}), "0/0", layout::kBody,
                              TextAnchor::MiddleCenter, layout::kGold);
    hud.ammoText = Ref<Text>(ammo);
    hud.reloadBar = Ref<Image>(layout::bar(e, "reloadBar", hudRoot, layout::topLeft(94, -302, {128, 8}), "ui/bar-fill-gold"));
}

// A thin blue bar along the top of the player's health bar.
void buildShieldBar(Engine& e, GameObject& hudRoot, LoadoutHud& hud) {
    // The shield belongs on the health bar, but falls back to the HUD root when there is no bar by
    // that name.
    GameObject* bar = hudRoot.findChild("PlayerHealthBar");
    GameObject& parent = bar ? *bar : hudRoot;
    auto& shield = layout::slider(e, "PlayerShield", parent, layout::bottom(0, 35, {280, 10}), 0.0f, 1.0f, 0.0f);
    // Recolours the slider's fill. If the slider has no such child or image, it keeps its standard
    // look.
    if (GameObject* fill = shield.gameObject().findChild("Fill"))
        if (auto* image = fill->getComponent<Image>())
            image->sprite = "ui/bar-fill-shield";
    // The bar only displays a value, so the player must not be able to drag it. It starts hidden
    // and empty.
    shield.interactable = false;
    shield.gameObject().setActive(false);
    hud.shieldSlider = Ref<Slider>(shield);
}

// Gives the touch controls the same six actions. These go through touchAction, which holds an
// action while the finger is down, whereas the row's buttons call LoadoutHud::press on a click.
void buildTouchSet(Engine& e, GameObject& controls, LoadoutHud& hud) {
    hud.touchControls = Ref<GameObject>(controls);
    const RectPlacement places[] = {
        layout::bottomRight(-220, 330, {96, 96}), layout::bottomRight(-340, 290, {80, 80}),
        layout::bottomRight(-60, 440, {80, 80}),  layout::bottomRight(-150, 440, {80, 80}),
        layout::bottomRight(-240, 440, {80, 80}), layout::bottomRight(-330, 440, {80, 80}),
    };
    // The places are read by the index of kActions, so a new action needs a new place in the same
    // position, or the loop reads past the end of the array.
    for (size_t i = 0; i < std::size(kActions); ++i) {
        const LoadoutAction& a = kActions[i];
        GameObject& control = touchAction(e, controls, a.name, places[i], a.action, a.label);
        // The size 80 fits every control that gets a badge; the larger 96 one is Shoot, which has
        // no count.
        countBadge(e, control, hud, a, 80.0f);
    }
}

} // namespace

// Needs the "HUD" object, so it must run after buildFightHud; without it nothing is built. The
// touch set is added only when the menus exist and have that screen, and the row works without it.
void buildLoadoutHud(GameBuild& game) {
    Engine& e = game.engine;
    GameObject* hudRoot = game.canvas.findChild("HUD");
    if (!hudRoot)
        return;
    auto& hud = hudRoot->addComponent<LoadoutHud>();
    buildHudRow(e, *hudRoot, hud);
    buildShieldBar(e, *hudRoot, hud);
    auto& notice = layout::text(e, "loadoutNotice", *hudRoot, layout::top(0, -350, {600, 40}), "", layout::kHeading,
                                TextAnchor::MiddleCenter, layout::kDanger);
    // The notice lies over the fight and must not catch presses meant for what is beneath it.
    notice.raycastTarget = false;
    hud.notice = Ref<Text>(notice);
    if (game.menus)
        if (GameObject* controls = game.menus->menuScreen("TouchScreenControls"))
            buildTouchSet(e, *controls, hud);
}

} // namespace vexo
