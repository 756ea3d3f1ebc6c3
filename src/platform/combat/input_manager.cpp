/*
 * Merges the keyboard, touch controls and an optional bot into one direction, one defend flag and
 * a list of pressed actions. update() polls the three in that order: defend and the presses add up
 * across them, while the direction comes from the first source with a non-zero one. The results
 * leave through events held in the engine's statics, beside the current manager and the bot, so
 * listeners need no reference to the component.
 */
#include "platform/combat/input_manager.h"
#include <algorithm>

#include "platform/combat/bot_view.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

namespace {

struct KeyAction {
    KeyCode key;
    INPUTACTION action;
};
constexpr KeyAction kActionKeys[] = {
    {KeyCode::J, INPUTACTION::PUNCH},
    {KeyCode::K, INPUTACTION::KICK},
    {KeyCode::Space, INPUTACTION::JUMP},
    {KeyCode::L, INPUTACTION::DEFEND},
    {KeyCode::U, INPUTACTION::SHOOT},
    {KeyCode::R, INPUTACTION::RELOAD},
    {KeyCode::H, INPUTACTION::MEDIPACK},
    {KeyCode::M, INPUTACTION::MISSILE},
    {KeyCode::B, INPUTACTION::AIRSTRIKE},
    {KeyCode::G, INPUTACTION::GRENADE},
};

// Opposite keys held together cancel to 0, and two keys for the same side still count as 1.
float axis(const Input& in, KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
    const bool neg = in.getKey(negA) || in.getKey(negB);
    const bool pos = in.getKey(posA) || in.getKey(posB);
    return static_cast<float>(pos) - static_cast<float>(neg);
}

} // namespace

TouchControl::TouchControl() {
    field("isAction", isAction, Access::ReadOnly);
}

InputManager::InputManager() {
    field("inputType", inputType);
    field("directionX", [this] { return m_direction.x; });
    field("directionY", [this] { return m_direction.y; });
}

InputManager::Events& InputManager::events(Engine& engine) { return engine.statics<Statics>().events; }

InputManager* InputManager::current(Engine& engine) { return engine.statics<Statics>().current.get(); }

void InputManager::setBot(Engine& engine, std::optional<BotPolicy> policy, uint64_t seed) {
    std::unique_ptr<PlayerBot>& bot = engine.statics<Statics>().bot;
    // Replaces an earlier bot, so the new one starts from its seed; an empty policy removes it,
    // and readBot then adds nothing.
    bot = policy ? std::make_unique<PlayerBot>(*policy, seed) : nullptr;
}

const PlayerBot* InputManager::bot(Engine& engine) { return engine.statics<Statics>().bot.get(); }

void InputManager::awake() { engine().statics<Statics>().current = Ref<InputManager>(*this); }

Vec2 InputManager::readKeys(bool& defend, std::vector<INPUTACTION>& pressed) const {
    const Input& in = engine().service<Input>();
    for (const KeyAction& k : kActionKeys)
        if (in.getKeyDown(k.key))
            pressed.push_back(k.action);
    // L is in kActionKeys too: its press goes out once as an action, while this flag lasts as long
    // as the key is held.
    defend = defend || in.getKey(KeyCode::L);
    return {axis(in, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
            axis(in, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W)};
}

Vec2 InputManager::readTouch(bool& defend, std::vector<INPUTACTION>& pressed) {
    const Input& in = engine().service<Input>();
    std::vector<Vec2> points;
    if (in.pointerHeld())
        points.push_back(in.pointerCanvasPosition());
    for (const Touch& t : in.touches())
        if (t.phase != TouchPhase::Ended)
            points.push_back(in.toCanvas(t.position));
    std::vector<Ref<TouchControl>> held;
    Vec2 dir;
    if (!points.empty())
        for (TouchControl* control : engine().findObjectsOfType<TouchControl>()) {
            auto* rect = dynamic_cast<RectTransform*>(&control->transform());
            if (!rect)
                continue;
            bool on = false;
            for (Vec2 p : points)
                on = on || rect->containsWorldPoint(p);
            if (!on)
                continue;
            held.emplace_back(*control);
            if (!control->isAction) {
                dir += control->direction;
                continue;
            }
            if (control->action == INPUTACTION::DEFEND)
                defend = true;
            // Compared with the controls held at the last poll, so an action fires when a finger
            // arrives, even by sliding on, and not again while it stays.
            bool wasHeld = false;
            for (const Ref<TouchControl>& h : m_touchHeld)
                wasHeld = wasHeld || h.get() == control;
            if (!wasHeld)
                pressed.push_back(control->action);
        }
    // Replaced even when nothing is touched, so that a released control can fire again.
    m_touchHeld = std::move(held);
    return dir;
}

Vec2 InputManager::readBot(bool& defend, std::vector<INPUTACTION>& pressed) {
    PlayerBot* bot = engine().statics<Statics>().bot.get();
    if (!bot)
        return {};
    BotInput in = bot->think(readBotView(engine()), engine().time().time);
    defend = defend || in.defend;
    pressed.insert(pressed.end(), in.pressed.begin(), in.pressed.end());
    return in.direction;
}

void InputManager::update() {
    bool defend = false;
    std::vector<INPUTACTION> pressed;
    Vec2 dir = readKeys(defend, pressed);
    const Vec2 touch = readTouch(defend, pressed);
    // Direction controls add up: two giving x = 1 make 2, held to 1 here.
    if (dir == Vec2{})
        dir = Vec2{std::clamp(touch.x, -1.0f, 1.0f), std::clamp(touch.y, -1.0f, 1.0f)};
    // The bot's view is of the fight before any press of this frame lands.
    const Vec2 botDir = readBot(defend, pressed);
    if (dir == Vec2{})
        dir = botDir;
    m_defend = defend;
    Events& ev = events(engine());
    // Only a change is sent, the return to zero included, so a listener has to remember the last
    // direction.
    if (!(dir == m_direction)) {
        m_direction = dir;
        ev.onDirectionInputEvent.emit(dir);
    }
    // Sent after the direction and defend flag are stored, so handlers meet this frame's values.
    // An action pressed on two sources at once is sent twice.
    for (INPUTACTION a : pressed)
        ev.onCombatInputEvent.emit(a);
}

} // namespace vexo
