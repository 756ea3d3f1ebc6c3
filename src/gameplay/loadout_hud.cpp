/*
 * Copies the ledger's counts and the player's gun and shield state into widgets in each late
 * update. Texts are rewritten only when a value differs from the one remembered in m_shown, while
 * the reload and shield bars are set every time. The loadout is looked up on demand, and finding
 * it also connects its notice signal. A notice is shown at once and hidden by a delayed call.
 */
#include "gameplay/loadout_hud.h"

#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "gameplay/fight_loadout.h"
#include "platform/combat/player_gun.h"
#include "platform/combat/player_shield.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vexo {

namespace {

// The remembered value starts at -1, so a first count of 0 is still written. All texts in the list
// share that one value.
void showCount(const std::vector<Ref<Text>>& texts, int count, int& shown) {
    if (count == shown)
        return;
    shown = count;
    const std::string value = std::to_string(count);
    for (const Ref<Text>& t : texts)
        if (t)
            t->text = value;
}

} // namespace

LoadoutHud::LoadoutHud() { expose("HideNotice", &LoadoutHud::HideNotice); }

void LoadoutHud::start() {
    findLoadout();
    HideNotice();
}

void LoadoutHud::findLoadout() {
    // Also keeps the notice signal connected once: lateUpdate calls this every frame, and without
    // the early return each call would add another handler.
    if (m_loadout)
        return;
    if (FightLoadout* loadout = engine().findObjectOfType<FightLoadout>()) {
        m_loadout = Ref<FightLoadout>(*loadout);
        loadout->onNotice.connect(Ref<Object>(*this), [this](const std::string& text) { showNotice(text); });
    }
}

void LoadoutHud::press(INPUTACTION action) {
    // A press can arrive before any lateUpdate has found the loadout, so the lookup is tried here
    // too; with none found the press is dropped.
    findLoadout();
    if (FightLoadout* loadout = m_loadout.get())
        loadout->onAction(action);
}

void LoadoutHud::showNotice(const std::string& text) {
    if (!notice)
        return;
    notice->text = text;
    notice->gameObject().setActive(true);
    invoke("HideNotice", noticeSeconds);
}

void LoadoutHud::HideNotice() {
    if (notice)
        notice->gameObject().setActive(false);
}

void LoadoutHud::lateUpdate() {
    const GameController* hub = GameController::existing(engine());
    // Without a hub or ledger the counts keep their last text, and the gun and shield parts below
    // still run.
    if (const StoreManager* store = hub ? hub->storeManager.get() : nullptr) {
        showCount(mediPackCountText, store->GetMediPackCount(), m_shown.medi);
        showCount(missileCountText, store->GetMissileCount(), m_shown.missiles);
        showCount(airStrikeCountText, store->GetAirStrikeCount(), m_shown.airStrikes);
        const int grenades = store->GetGernadesCount();
        // Has to stand before showCount, which stores the new count in m_shown.grenades; after it
        // the two would be equal and the buttons would never switch.
        if (grenades != m_shown.grenades)
            for (const Ref<GameObject>& button : grenadeButtons)
                if (button)
                    button->setActive(grenades > 0);
        showCount(grenadeCountText, grenades, m_shown.grenades);
    }
    if (hudButtons && touchControls) {
        // Asks about the whole hierarchy, so touch controls hidden through a parent also bring the
        // HUD buttons back.
        const bool shown = !touchControls->activeInHierarchy();
        if (hudButtons->activeSelf() != shown)
            hudButtons->setActive(shown);
    }
    findLoadout();
    FightLoadout* loadout = m_loadout.get();
    if (!loadout)
        return;
    if (const auto* gun = loadout->gameObject().getComponent<PlayerGun>()) {
        // One text holds both numbers, such as 7/42, so a change in either rebuilds it.
        if (ammoText && (gun->bulletsInClip != m_shown.clip || gun->totalBullets != m_shown.total)) {
            m_shown.clip = gun->bulletsInClip;
            m_shown.total = gun->totalBullets;
            ammoText->text = std::to_string(gun->bulletsInClip) + "/" + std::to_string(gun->totalBullets);
        }
        if (reloadBar)
            reloadBar->setFillAmount(gun->reloadProgress());
    }
    if (shieldSlider) {
        const auto* shield = loadout->gameObject().getComponent<PlayerShield>();
        // A player without a shield component, or with a maximum of 0, gets no bar, and fraction()
        // is not called.
        const bool shown = shield && shield->maxShield > 0;
        if (shieldSlider->gameObject().activeSelf() != shown)
            shieldSlider->gameObject().setActive(shown);
        if (shown)
            shieldSlider->setValue(shield->fraction());
    }
}

} // namespace vexo
