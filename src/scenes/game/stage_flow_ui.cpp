// The stage round's interface over the fight: the clock and pause button, the countdown,
// the level-complete screen, the game-over screen with its save-me panel, and the pause
// screen; the stage's rules over the kit's events are bound here in one call.
#include <string>

#include "gameplay/complete_animation_controller.h"
#include "gameplay/counter_text_controller.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/level_complete_ui_controller.h"
#include "gameplay/pause_key.h"
#include "gameplay/pause_ui.h"
#include "gameplay/retry_ui_controller.h"
#include "gameplay/stage_rules.h"
#include "gameplay/time_scale_on_enable.h"
#include "economy/in_game_store.h"
#include "platform/audio/audio.h"
#include "platform/combat/menu_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/on_off_switch.h"
#include "scenes/game/game_build.h"
#include "scenes/common/layout.h"
#include "ui/audio_switches.h"
#include "ui/sound_controller.h"

namespace vexo {

namespace {

// Where the reward rows wait before they slide in. A row is 600 wide, so its right edge then lies
// at -1100, left of the canvas centre.
constexpr float kOffScreenX = -1400.0f;
constexpr int kCounterSize = 140;

// The clock sits between the fight's health bars and the pause button under the enemy's,
// under the menus and below the banner's strip.
void buildStageHud(Engine& e, GameObject& canvas, GameSceneController& stage, PauseUI& pause) {
    // Without a HUD the clock and pause button go straight onto the canvas.
    GameObject* hud = canvas.findChild("HUD");
    GameObject& parent = hud ? *hud : canvas;
    GameObject& clock = layout::panel(e, "Clock", parent, layout::top(0, -135, {200, 56}), "ui/slot");
    // The label starts with the full time in the stage's own format, so it reads correctly before
    // the clock first changes.
    auto& label = layout::text(e, "timeLabel", clock, layout::fill(), stage.getTimeString(stage.totalTime),
                               layout::kHeading);
    stage.timeLabel = Ref<Text>(label);
    layout::button(e, "Pause", parent, layout::topRight(-60, -222, {64, 64}), "II", pause, &PauseUI::Pause,
                   "ui/button-round");
    // The key handler sits beside the clock and not on the pause screen, because it has to work
    // while that screen is closed.
    parent.addComponent<PauseKey>().pause = Ref<PauseUI>(pause);
}

// The controller changes the text through this reference; the "3" is only what stands there at
// first.
void buildCounter(Engine& e, GameObject& screen) {
    auto& counter = screen.addComponent<CounterTextController>();
    auto& label = layout::text(e, "counter", screen, layout::at(0, 60, {600, 200}), "3", kCounterSize);
    counter.counter = Ref<Text>(label);
}

// One reward row: a caption on the left and its value, named after the screen's field.
Text& rewardRow(Engine& e, GameObject& root, LevelCompleteUIController& screen, float y, const char* caption,
                const char* field, const char* icon) {
    // The row is built at its final place, so the caption, icon and value are laid out relative to
    // it and move with it later.
    GameObject& row = layout::panel(e, std::string(field) + "Row", root, layout::at(0, y, {600, 60}), "ui/slot");
    layout::text(e, "Caption", row, layout::at(-120, 0, {320, 50}), caption, layout::kBody, TextAnchor::MiddleLeft);
    layout::image(e, "Icon", row, layout::at(150, 0, {36, 36}), icon);
    auto& value = layout::text(e, field, row, layout::at(230, 0, {120, 50}), "0", layout::kHeading,
                               TextAnchor::MiddleRight, layout::kCash);
    // Only x is moved off screen. The height y stays, so bringing the row in means changing x
    // alone. Rows are appended in the order of the calls, which is also their order from top to
    // bottom.
    auto& rt = layout::rect(row);
    rt.setAnchoredPosition({kOffScreenX, y});
    screen.rewards.push_back(Ref<RectTransform>(rt));
    return value;
}

// Wraps one picture in a CanvasGroup, so the whole layer can be faded through a single alpha. The
// picture ignores presses, so it cannot block the buttons of the screen.
CanvasGroup& fadingLayer(Engine& e, const char* name, GameObject& screen, const char* sprite, Color tint) {
    GameObject& layer = layout::group(e, name, screen).gameObject();
    layout::image(e, "Image", layer, layout::fill(), sprite, tint).raycastTarget = false;
    return layer.addComponent<CanvasGroup>();
}

// Two components share this screen: CompleteAnimationController receives the moving parts,
// LevelCompleteUIController the values, rows and buttons. The parts are created first in their
// starting state, small, hidden or off screen, and handed over by reference at the end.
void buildLevelComplete(Engine& e, GameObject& screen) {
    // The two fading layers are created before the bars, the badge and the rows, so they come
    // first among the screen's children.
    auto& bg = fadingLayer(e, "Background", screen, "ui/backdrop", Color::white());
    auto& middle = fadingLayer(e, "Flash", screen, "ui/shade", {1, 1, 1, 0.35f});
    auto& complete = screen.addComponent<LevelCompleteUIController>();
    auto& animation = screen.addComponent<CompleteAnimationController>();

    auto& top = layout::image(e, "TopBar", screen, layout::middleStrip(480, 110), "ui/top-bar");
    // In the bar's lower part, clear of the banner at the top of the screen.
    layout::text(e, "Title", top.gameObject(), layout::bottomStrip(34, 56), "MISSION REPORT", layout::kTitle);
    auto& bottom = layout::image(e, "BottomBar", screen, layout::middleStrip(-480, 110), "ui/top-bar");
    auto& desc = layout::text(e, "textDesc", bottom.gameObject(), layout::fill(), "All waves cleared",
                              layout::kHeading, TextAnchor::MiddleCenter, layout::kGold);
    // Starts hidden; the animation gets a reference to it below.
    desc.gameObject().setActive(false);

    // Hung from its top edge, the badge is centred while it bounces in and leaves to the
    // top with that edge at the banner's lower edge, above the reward rows.
    RectPlacement badgePlace = layout::at(0, 62, {460, 124});
    // With the pivot on the top edge, y 62 is half the height of 124, so the badge covers 62 down
    // to -62 around the centre.
    badgePlace.pivot = {0.5f, 1.0f};
    GameObject& badge = layout::panel(e, "Badge", screen, badgePlace, "ui/popup");
    layout::text(e, "Title", badge, layout::bottom(0, 24, {440, 40}), "STAGE CLEARED", layout::kHeading,
                 TextAnchor::MiddleCenter, layout::kGold);
    // The stars stand at x -100, 0 and 100. Both components hold the same three images in the same
    // order, so a change made through one is seen by the other.
    for (int i = 0; i < 3; ++i) {
        auto& star = layout::image(e, "Star" + std::to_string(i + 1), badge,
                                   layout::at(-100.0f + 100.0f * i, 22, {64, 64}), "icons/star");
        star.transform().setLocalScale({0.3f, 0.3f, 1});
        star.gameObject().setActive(false);
        animation.stars.push_back(Ref<Image>(star));
        complete.stars.push_back(Ref<Image>(star));
    }
    // Starts at a fifth of its size and hidden, ready to grow when the animation brings it in.
    layout::rect(badge).setLocalScale({0.2f, 0.2f, 1});
    badge.setActive(false);

    GameObject& root = layout::group(e, "CompleteRoot", screen).gameObject();
    // The rows stand 68 apart, from 90 down to -114, which leaves 8 between rows 60 high. The
    // caption tells what a row shows: headShotLbl carries "Collected" and enemiesPointLbl "Stage
    // bonus".
    complete.enemiesPointLbl = Ref<Text>(rewardRow(e, root, complete, 90, "Stage bonus", "enemiesPointLbl", "icons/cash"));
    complete.headShotLbl = Ref<Text>(rewardRow(e, root, complete, 22, "Collected", "headShotLbl", "icons/cash"));
    complete.healthlbl = Ref<Text>(rewardRow(e, root, complete, -46, "Health bonus", "healthlbl", "icons/cash"));
    complete.totalPoints = Ref<Text>(rewardRow(e, root, complete, -114, "Total cash", "totalPoints", "icons/cash"));
    auto& buttons = layout::group(e, "BottomButtons", root, layout::bottom(0, -100, {600, 90}));
    layout::button(e, "Menu", buttons.gameObject(), layout::at(-140, 0, layout::kMainButton), "MENU", complete,
                   &LevelCompleteUIController::Menu, "ui/button-secondary");
    layout::button(e, "Next", buttons.gameObject(), layout::at(140, 0, layout::kMainButton), "NEXT", complete,
                   &LevelCompleteUIController::Next, "ui/button-success");
    // Hides the rows and buttons together, so the report stays out of sight while the badge plays.
    root.setActive(false);

    complete.bottomBtns = Ref<RectTransform>(buttons);
    complete.topBar = Ref<GameObject>(top.gameObject());
    complete.completeRoot = Ref<GameObject>(root);
    // The screen hides it when it is created; nothing shows it again.
    auto& success = layout::text(e, "successFullText", root, layout::at(0, 160, {600, 40}), "Mission accomplished");
    complete.successFullText = Ref<GameObject>(success.gameObject());

    animation.top = Ref<RectTransform>(layout::rect(top.gameObject()));
    animation.bottom = Ref<RectTransform>(layout::rect(bottom.gameObject()));
    animation.badge = Ref<RectTransform>(layout::rect(badge));
    animation.textDesc = Ref<GameObject>(desc.gameObject());
    // The screen itself, because LevelCompleteUIController sits on it.
    animation.callBackRoot = Ref<GameObject>(screen);
    animation.middleBg = Ref<CanvasGroup>(middle);
    animation.bg = Ref<CanvasGroup>(bg);
    Audio& audio = e.service<Audio>();
    animation.completeClips = {audio.clip("claim"), audio.clip("gift")};
}

// Builds the offer to continue: pay, watch a video or decline. The controller is returned because
// the stage's rules need it.
RetryUIController& buildSaveMe(Engine& e, GameObject& screen) {
    GameObject& panel = layout::panel(e, "SaveMe", screen, layout::at(0, -20, {640, 380}), "ui/popup");
    // The controller must be added before the buttons, which call its methods and take the price
    // from it.
    auto& retry = panel.addComponent<RetryUIController>();
    layout::text(e, "Title", panel, layout::top(0, -40, {600, 56}), "GAME OVER", layout::kTitle,
                 TextAnchor::MiddleCenter, layout::kDanger);
    auto& detail = layout::text(e, "detail", panel, layout::top(0, -100, {600, 40}), RetryUIController::kDetail,
                                layout::kBody, TextAnchor::MiddleCenter, layout::kTextMuted);
    auto& timer = layout::bar(e, "timerSprite", panel, layout::at(0, 10, {520, 26}), "ui/bar-fill-danger");
    // The price is written into the caption once, while the screen is built.
    auto& cash = layout::button(e, "retryPressed", panel, layout::at(-140, -80, {250, 72}),
                                "CONTINUE " + std::to_string(retry.price()), retry, &RetryUIController::retryPressed,
                                "ui/button-success");
    auto& video = layout::button(e, "ContinueWithVideo", panel, layout::at(140, -80, {250, 72}), "WATCH VIDEO", retry,
                                 &RetryUIController::ContinueWithVideo);
    layout::button(e, "cancel", panel, layout::bottom(0, 40, {200, 50}), "NO THANKS", retry, &RetryUIController::cancel,
                   "ui/button-flat");
    // The controller reaches the text, timer bar and buttons only through these references, so
    // each must be set before the panel is used.
    retry.detail = Ref<Text>(detail);
    retry.timerSprite = Ref<Image>(timer);
    retry.retryBtn = Ref<GameObject>(cash.gameObject());
    retry.watchVideo = Ref<Button>(video);
    return retry;
}

// The kit's buttons under the save-me panel: replay, menu and the store.
void storeButton(Engine& e, GameObject& parent, const RectPlacement& place, BaseUI& screen) {
    // A click reaches two listeners: the screen's shared UIClicks and the one connected below,
    // which opens the store.
    Button& store = layout::actionButton(e, "Store", parent, place, "STORE", screen, &BaseUI::UIClicks,
                                         "ui/button-secondary");
    // The store is looked up at the click and not here, because buildInGameStore runs after this
    // interface is built. If it is not found, the click opens nothing.
    store.onClick.connect([&e] {
        if (GameObject* holder = e.find("InGameStore"))
            if (auto* opener = holder->getComponent<InGameStore>())
                opener->Open();
    });
}

// Replay, Menu and Store share one BaseUI on the screen, while the save-me panel has its own
// controller. The panel is built last, so it follows the buttons among the screen's children.
RetryUIController& buildGameOver(Engine& e, GameObject& screen) {
    layout::image(e, "Shade", screen, layout::fill(), "ui/shade");
    auto& base = screen.addComponent<BaseUI>();
    GameObject& buttons = layout::group(e, "Buttons", screen, layout::bottom(0, 80, {800, 90})).gameObject();
    layout::actionButton(e, "Replay", buttons, layout::at(-250, 0, layout::kButton), "REPLAY", base, &BaseUI::UIClicks);
    layout::actionButton(e, "Menu", buttons, layout::at(0, 0, layout::kButton), "MENU", base, &BaseUI::UIClicks,
                         "ui/button-secondary");
    storeButton(e, buttons, layout::at(250, 0, layout::kButton), base);
    return buildSaveMe(e, screen);
}

// Builds the screen and returns its PauseUI, which the HUD's pause button and the pause key both
// call.
PauseUI& buildPause(Engine& e, GameObject& screen) {
    layout::image(e, "Shade", screen, layout::fill(), "ui/shade");
    screen.addComponent<TimeScaleOnEnable>();
    auto& pause = screen.addComponent<PauseUI>();
    GameObject& panel = layout::panel(e, "PausePanel", screen, layout::at(0, 0, {560, 500}), "ui/popup");
    layout::text(e, "Title", panel, layout::top(0, -50, {500, 60}), "PAUSED", layout::kTitle);
    layout::text(e, "SensitivityCaption", panel, layout::top(0, -110, {500, 36}), "Control sensitivity",
                 layout::kBody, TextAnchor::MiddleCenter, layout::kTextMuted);
    auto& slider = layout::slider(e, "sensitivity", panel, layout::top(0, -150, {420, 30}), 0.0f,
                                  layout::kSensitivitySliderMax, 0.5f);
    // The connection is tied to the PauseUI. The slider's new value is dropped, since
    // sensitivityChanged takes no argument.
    slider.onValueChanged.connect(Ref<Object>(pause), [&pause](float) { pause.sensitivityChanged(); });
    pause.sensitivity = Ref<Slider>(slider);

    // Music and sound, as the settings screen has them; music turned on starts the fight's.
    auto& audio = screen.addComponent<AudioSwitchesUI>();
    // A pointer to the function that starts the fight's music, so the shared switches need not
    // know which scene they are in.
    audio.startMusic = &SoundController::PlayInGameMusic;
    // Describes one switch. Pointers to members let a single loop build both, each with its own
    // handler and its own reference.
    struct Row {
        const char* action;
        const char* label;
        float x;
        void (AudioSwitchesUI::*flip)();
        Ref<OnOffSwitch> AudioSwitchesUI::*shown;
    };
    for (const Row& r : {Row{"MusicClicked", "MUSIC", -140, &AudioSwitchesUI::MusicClicked, &AudioSwitchesUI::music},
                         Row{"SoundClicked", "SOUND", 125, &AudioSwitchesUI::SoundClicked, &AudioSwitchesUI::sound}}) {
        // The label is placed 50 left of x and the switch 70 right of it: for -140 that is -190
        // and -70, for 125 it is 75 and 195, all inside the panel's 560.
        layout::text(e, std::string(r.label) + "Label", panel, layout::top(r.x - 50, -215, {100, 40}), r.label,
                     layout::kBody, TextAnchor::MiddleLeft, layout::kTextMuted);
        Button& b = layout::onOffSwitch(e, r.action, panel, layout::top(r.x + 70, -215, {120, 50}), "menu/switch-on",
                                        "menu/switch-off");
        layout::onClick(b, audio, r.flip);
        // onOffSwitch must have put an OnOffSwitch on the button's object, because the result is
        // used without a check.
        audio.*r.shown = *b.gameObject().getComponent<OnOffSwitch>();
    }

    layout::button(e, "Resume", panel, layout::at(0, -50, layout::kMainButton), "RESUME", pause, &PauseUI::Resume,
                   "ui/button-success");
    // PauseUI is a BaseUI, so these buttons go through the same UIClicks as those of the game-over
    // screen.
    BaseUI& base = pause;
    layout::actionButton(e, "Replay", panel, layout::at(-170, -165, {150, 60}), "REPLAY", base, &BaseUI::UIClicks,
                         "ui/button-secondary");
    layout::actionButton(e, "Menu", panel, layout::at(0, -165, {150, 60}), "MENU", base, &BaseUI::UIClicks,
                         "ui/button-secondary");
    storeButton(e, panel, layout::at(170, -165, {150, 60}), base);
    return pause;
}

} // namespace

// The GameSceneController is created first and without conditions, so the stage exists even when
// there are no menus to fill. The pause screen is required for the rest; the counter,
// level-complete and game-over screens are each skipped if absent.
void buildStageFlowUi(GameBuild& game) {
    Engine& e = game.engine;
    auto& stage = e.createObject("GameSceneController").addComponent<GameSceneController>();
    MenuManager* menus = game.menus;
    GameObject* pauseScreen = menus ? menus->menuScreen("Pause Screen") : nullptr;
    if (!menus || !pauseScreen) {
        Debug::logWarning("Stage: the scene has no kit menus; the stage runs without its screens");
        return;
    }
    // Pause comes before the HUD, whose pause button and key need the PauseUI it returns.
    PauseUI& pause = buildPause(e, *pauseScreen);
    buildStageHud(e, game.canvas, stage, pause);
    if (GameObject* counter = menus->menuScreen("CounterPanel"))
        buildCounter(e, *counter);
    if (GameObject* complete = menus->menuScreen("LevelComplete"))
        buildLevelComplete(e, *complete);
    // The stage's rules take the save-me controller that buildGameOver returns, so they are bound
    // here, once that screen has been filled.
    if (GameObject* over = menus->menuScreen("GameOver"))
        bindStageRules(stage, buildGameOver(e, *over), *menus);
}

} // namespace vexo
