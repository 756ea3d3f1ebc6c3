/*
 * Lets the player pick a portrait and then leaves for the next scene. start() gathers the
 * portraits and connects to their selection signal, which stores the chosen prefab and reveals the
 * continue button. Direction input is turned into a click on a neighbouring portrait, so both ways
 * of choosing share one path. Confirming plays a sound, fades out and loads the level after a
 * delay.
 */
#include "gameplay/char_selection.h"

#include "economy/global_player_data.h"
#include "platform/combat/input_manager.h"
#include "platform/combat/menu_manager.h"
#include "platform/combat/portrait_button.h"
#include "platform/combat/ui_fader.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "ui/global_audio_player.h"

namespace vexo {

CharSelection::CharSelection() {
    field("loadLevelOnExit", loadLevelOnExit);
    field("rightButtonDown", rightButtonDown);
    field("leftButtonDown", leftButtonDown);
    field("portraits", portraits);
    expose("OnContinueButtonClick", &CharSelection::OnContinueButtonClick);
    expose("loadLevel", &CharSelection::loadLevel);
}

void CharSelection::onEnable() {
    auto& events = InputManager::events(engine());
    const Ref<Object> self(*this);
    m_directionListener = events.onDirectionInputEvent.connectScoped(self, [this](Vec2 d) { OnDirection(d); });
    m_actionListener = events.onCombatInputEvent.connectScoped(self, [this](INPUTACTION a) { OnCombatAction(a); });
    if (ContinueButton)
        ContinueButton->setActive(false);
}

void CharSelection::onDisable() {
    // Dropping the scoped connections stops direction and action input while the screen is
    // disabled; onEnable() connects them afresh.
    m_directionListener.reset();
    m_actionListener.reset();
}

void CharSelection::start() {
    // The list is rebuilt from the children, and their order decides which portrait counts as left
    // or right of another.
    portraits.clear();
    for (PortraitButton* p : gameObject().getComponentsInChildren<PortraitButton>(true)) {
        portraits.emplace_back(*p);
        p->onSelect.connect(Ref<Object>(*this), [this](const std::string& prefab) { SelectPlayer(prefab); });
    }
    const InputManager* input = InputManager::current(engine());
    // With touch input nothing is preselected, so the continue button stays hidden until a
    // portrait is chosen.
    if (input && input->inputType != INPUTTYPE::TOUCHSCREEN && !portraits.empty())
        clickPortrait(0);
}

void CharSelection::update() {
    if (engine().service<Input>().getKeyDown(KeyCode::Return))
        OnContinueButtonClick();
}

void CharSelection::SelectPlayer(const std::string& playerPrefab) {
    GlobalPlayerData::of(engine()).Player1Prefab = playerPrefab;
    if (ContinueButton)
        ContinueButton->setActive(true);
}

int CharSelection::selectedIndex(bool needSuccessor) const {
    const int n = static_cast<int>(portraits.size());
    // Only portraits with the wanted neighbour are searched: of four, indices 1 to 3 for a step
    // left and 0 to 2 for a step right. A result of -1 thus means either no selection or one
    // already at the edge.
    for (int i = needSuccessor ? 0 : 1; i < (needSuccessor ? n - 1 : n); ++i)
        if (portraits[static_cast<size_t>(i)] && portraits[static_cast<size_t>(i)]->Selected)
            return i;
    return -1;
}

void CharSelection::clickPortrait(int index) {
    PortraitButton::ResetAllButtons(engine());
    // The index is not range-checked here, so callers must pass one that exists.
    if (PortraitButton* p = portraits[static_cast<size_t>(index)].get())
        p->OnClick();
}

void CharSelection::OnDirection(Vec2 direction) {
    // The flag holds the step back while the direction stays pressed, and only an event with x at
    // 0 clears it. Each side has its own flag, so swinging from left straight to right still steps
    // once.
    if (direction.x < 0.0f && !leftButtonDown) {
        leftButtonDown = true;
        if (const int i = selectedIndex(false); i >= 1)
            clickPortrait(i - 1);
    } else if (direction.x > 0.0f && !rightButtonDown) {
        rightButtonDown = true;
        if (const int i = selectedIndex(true); i >= 0)
            clickPortrait(i + 1);
    } else if (direction.x == 0.0f) {
        leftButtonDown = false;
        rightButtonDown = false;
    }
}

void CharSelection::OnCombatAction(INPUTACTION) { OnContinueButtonClick(); }

void CharSelection::OnContinueButtonClick() {
    GlobalAudioPlayer::PlaySFX(engine(), ContinueButtonSFXOnClick);
    MenuManager* menus = engine().findObjectOfType<MenuManager>();
    // Without a menu manager confirming ends after the sound, while a missing fader only skips the
    // fade.
    if (!menus)
        return;
    if (UIFader* fader = menus->fader.get())
        fader->Fade(UIFader::FadeDir::Out, 0.3f);
    // The method is called by the name exposed in the constructor, so the two strings must match.
    // The 0.5 s delay lets the 0.3 s fade finish first.
    invoke("loadLevel", 0.5f);
}

void CharSelection::loadLevel() {
    if (loadLevelOnExit.empty()) {
        Debug::log("please define a level to load on character selection screen exit");
        return;
    }
    engine().loadScene(loadLevelOnExit);
}

} // namespace vexo
