/*
 * Drives a slider and an optional name label from the health-change signal, which is heard only
 * between onEnable and onDisable. With isPlayer set, the bar starts shown and follows units tagged
 * Player; otherwise it starts hidden and passes to whichever Enemy unit changed last.
 */
#include "gameplay/health_bar.h"

#include "economy/global_player_data.h"
#include "platform/combat/enemy_ai.h"
#include "platform/combat/health_system.h"
#include "platform/engine/engine.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vexo {

HealthBar::HealthBar() {
    field("isPlayer", isPlayer);
    expose("HideOnDestroy", &HealthBar::HideOnDestroy);
}

void HealthBar::onEnable() {
    m_listener = HealthSystem::onHealthChange(engine()).connectScoped(
        Ref<Object>(*this), [this](float fraction, GameObject& unit) { UpdateHealth(fraction, unit); });
    if (isPlayer && nameField)
        nameField->text = GlobalPlayerData::of(engine()).PlayerName;
}

void HealthBar::onDisable() { m_listener.reset(); }

void HealthBar::start() { showSlider(isPlayer); }

void HealthBar::showSlider(bool shown) {
    if (HpSlider)
        HpSlider->gameObject().setActive(shown);
}

// For an enemy, a fraction of exactly 0 leaves the empty bar up for two seconds before
// HideOnDestroy runs, called by the name exposed in the constructor.
void HealthBar::UpdateHealth(float fraction, GameObject& unit) {
    if (isPlayer) {
        if (unit.tag() == "Player" && HpSlider)
            HpSlider->setValue(fraction);
        return;
    }
    if (unit.tag() != "Enemy")
        return;
    showSlider(true);
    if (HpSlider)
        HpSlider->setValue(fraction);
    if (nameField) {
        // A unit tagged Enemy without an EnemyAI component still gets a label, taken from its
        // object name.
        const auto* enemy = unit.getComponent<EnemyAI>();
        nameField->text = enemy ? enemy->enemyName : unit.name();
    }
    // A living enemy takes the bar over: the hide meant for a fallen one no longer applies.
    if (fraction == 0.0f)
        invoke("HideOnDestroy", 2.0f);
    else
        cancelInvoke("HideOnDestroy");
}

void HealthBar::HideOnDestroy() {
    showSlider(false);
    if (nameField)
        nameField->text.clear();
}

} // namespace vexo
