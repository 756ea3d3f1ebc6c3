#pragma once
// Turns keys, a joypad or the on-screen controls into the two events of the fight: the
// direction (x, y in -1..1, raised whenever it changes) and a combat action (on each
// press). Keyboard: arrows or WASD move, J punch, K kick, Space jump, L defend; U shoot,
// R reload, H medipack, M missile, B air strike, G grenade. A bot (PlayerBot), when one
// is set, is one more source beside the keys and the touches.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/combat/combat_values.h"
#include "platform/combat/player_bot.h"
#include "platform/engine/component.h"
#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace vexo {

class RectTransform;

// A pad arrow or an action button of the menu "TouchScreenControls", held while a finger
// or the pointer is on it.
class TouchControl : public Component {
public:
    Vec2 direction;            // an arrow's direction; zero for an action button
    bool isAction = false;
    INPUTACTION action = INPUTACTION::PUNCH;
    TouchControl();
};

class InputManager : public Component {
public:
    struct Events {
        Signal<Vec2> onDirectionInputEvent;
        Signal<INPUTACTION> onCombatInputEvent;
    };

    INPUTTYPE inputType = INPUTTYPE::KEYBOARD;

    InputManager();
    void awake() override;
    void update() override;

    Vec2 direction() const { return m_direction; }
    bool defendHeld() const { return m_defend; }

    static Events& events(Engine& engine);
    // The input manager of the loaded scenes, or nullptr.
    static InputManager* current(Engine& engine);

    // The bot that plays from the next frame on, in every stage of this engine (none:
    // switched off). The keys and touches still work beside it.
    static void setBot(Engine& engine, std::optional<BotPolicy> policy, uint64_t seed);
    static const PlayerBot* bot(Engine& engine);

private:
    Vec2 readKeys(bool& defend, std::vector<INPUTACTION>& pressed) const;
    Vec2 readTouch(bool& defend, std::vector<INPUTACTION>& pressed);
    Vec2 readBot(bool& defend, std::vector<INPUTACTION>& pressed);

    struct Statics {
        Events events;
        Ref<InputManager> current;
        std::unique_ptr<PlayerBot> bot;
    };
    Vec2 m_direction;
    bool m_defend = false;
    std::vector<Ref<TouchControl>> m_touchHeld;
};

} // namespace vexo
