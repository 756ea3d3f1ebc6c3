#pragma once
// A health bar of the stage's interface: the player's, or the last-hit enemy's.
#include "platform/engine/component.h"
#include "platform/base/signal.h"

namespace vexo {

class Slider;
class Text;

class HealthBar : public Component {
public:
    Ref<Text> nameField;
    Ref<Slider> HpSlider;
    bool isPlayer = false;

    HealthBar();
    void onEnable() override;
    void onDisable() override;
    void start() override;

    void UpdateHealth(float fraction, GameObject& unit);
    void HideOnDestroy();

private:
    void showSlider(bool shown);
    ScopedConnection m_listener; // while enabled
};

} // namespace vexo
