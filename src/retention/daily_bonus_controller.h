#pragma once
// The prize wheel: a weighted draw of a segment, then the pointer turns 5 to 8 full turns
// and slows down onto the winning segment's angle, ticking as it passes each segment. When
// it stops it reports the winner to the spin screen.
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "retention/bonus_item.h"

namespace vexo {

class Transform;

class DailyBonusController : public Component {
public:
    static constexpr float kStepWait = 0.02f;
    static constexpr float kSpeed = 2.0f;
    static constexpr int kMinTurns = 5;
    static constexpr int kMaxTurns = 8; // included

    std::vector<BonusItem> BonusItems;
    Ref<Transform> Arrow;
    Ref<AudioSource> SpineSound;
    Ref<AudioSource> ChoiceEndedSound;
    int BonusGanado = -1;
    bool isRegularSpin = true;
    int id = 0;

    void awake() override;
    // A hidden wheel stops turning (its routine ends with it); the spin was paid at its start.
    void onDisable() override;

    // Starts a spin; false (with the reason logged) when the segments cannot be drawn from.
    bool ChoiceRandom(bool isRegular);
    bool spinning() const { return m_spinning; }
    // The last target angle, start angle plus the turns and the segment's angle.
    float target() const { return m_target; }

private:
    Routine rotate(float start, float target, float speed);
    void stop();

    bool m_spinning = false;
    float m_target = 0.0f;
};

} // namespace vexo
