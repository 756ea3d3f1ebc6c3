/*
 * Draws the winning segment first and then animates the pointer towards it, so the turning never
 * decides the prize. ChoiceRandom stores the winner and starts the routine; the routine ends in
 * stop, which reports the stored prize number and spin kind to the spin screen. One spin runs at a
 * time.
 */
#include "retention/daily_bonus_controller.h"

#include <cmath>

#include "platform/engine/transform.h"
#include "retention/daily_login_ui_controller.h"
#include "retention/probability_controller.h"

namespace vexo {

void DailyBonusController::awake() {
    field("id", id, Access::ReadOnly);
    field("spinning", m_spinning, Access::ReadOnly);
}

void DailyBonusController::onDisable() { m_spinning = false; }

bool DailyBonusController::ChoiceRandom(bool isRegular) {
    if (m_spinning || !Arrow)
        return false;
    const Result<int> choice = ProbabilityController::ChoiceRandom(BonusItems, engine().random());
    if (!choice) {
        Debug::logError("VEXO :: wheel : " + choice.error());
        return false;
    }
    BonusGanado = *choice;
    isRegularSpin = isRegular;
    // The draw yields an index into BonusItems, while id is the prize number reported; the two
    // need not be equal.
    const BonusItem& won = BonusItems[static_cast<size_t>(BonusGanado)];
    id = won.ID;
    // fmod keeps the sign, so -90 stays -90 and is lifted to 270, leaving start in 0 to 360.
    float start = std::fmod(Arrow->localRotation(), 360.0f);
    if (start < 0.0f)
        start += 360.0f;
    Arrow->setLocalRotation(start);
    const int turns = engine().random().range(kMinTurns, kMaxTurns + 1);
    // The start angle cancels out: from 90 with 5 turns and a segment at 45, 90 + (1800 - 90) + 45
    // = 1845, which is five turns plus 45.
    m_target = start + (static_cast<float>(turns) * 360.0f - start) + won.Angle;
    m_spinning = true;
    startRoutine("Rotate", rotate(start, m_target, kSpeed));
    return true;
}

Routine DailyBonusController::rotate(float start, float target, float speed) {
    // Whole degrees between ticks: 8 segments give 45, 7 give 51. The list is not empty here, as a
    // segment was drawn from it.
    const float tickStep = static_cast<float>(360 / static_cast<int>(BonusItems.size()));
    float current = start;
    float nextTick = start + tickStep;
    while (true) {
        // The step shrinks with the distance left, which slows the pointer. Adding speed keeps it
        // above zero near the target, so the loop ends.
        const float increment = (target - current + speed) * engine().time().deltaTime * 0.5f;
        if (!Arrow)
            break;
        if (current + increment > target) {
            // The last step covers exactly the remaining distance, so the pointer does not
            // overshoot.
            Arrow->setLocalRotation(Arrow->localRotation() + (target - current));
            break;
        }
        current += increment;
        if (current >= nextTick) {
            if (SpineSound)
                SpineSound->play();
            nextTick = current + tickStep;
        }
        Arrow->setLocalRotation(Arrow->localRotation() + increment);
        co_await seconds(kStepWait);
    }
    stop();
}

void DailyBonusController::stop() {
    // Cleared before the screen is told, so a new spin is accepted from then on.
    m_spinning = false;
    if (ChoiceEndedSound)
        ChoiceEndedSound->play();
    if (auto* screen = engine().findObjectOfType<DailyLoginUIController>())
        screen->spinComplete(id, isRegularSpin);
}

} // namespace vexo
