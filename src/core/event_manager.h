#pragma once
// A small publish/subscribe hub with a fixed set of parameterless events. The subscriber
// lists are class-wide (they belong to the events, not to the component) and are never
// cleared; the component only raises.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/base/signal.h"

namespace vexo {

// A handler bound to a subscriber object and a method name, which together identify it for
// unsubscribing. A handler of a component is skipped once that component is destroyed.
struct EventHandler {
    const void* subscriber = nullptr;
    std::string method;
    std::function<void()> call;
    Ref<Component> guard;
    bool guarded = false;

    // A handler of something that is not a component: nothing guards its lifetime.
    static EventHandler plain(const void* subscriber, std::string method, std::function<void()> call) {
        return EventHandler{subscriber, std::move(method), std::move(call), {}, false};
    }
    template <class T>
    static EventHandler of(T* subscriber, std::string method, void (T::*fn)()) {
        EventHandler h{subscriber, std::move(method), [subscriber, fn] { (subscriber->*fn)(); }, {}, false};
        if constexpr (std::is_base_of_v<Component, T>) {
            h.guard = Ref<Component>(static_cast<Component*>(subscriber));
            h.guarded = true;
        }
        return h;
    }
};

// A Signal<> with the hub's subscribe/unsubscribe rules. The handlers present when a raise
// begins are called, in subscription order.
class GameEvent {
public:
    // The same handler twice is called twice.
    void subscribe(EventHandler handler);
    // Removes the most recently added handler of the same subscriber and method.
    void unsubscribe(const void* subscriber, std::string_view method);
    void raise() const { m_signal.emit(); }
    size_t size() const { return m_signal.size(); }

    // The Signal itself, for code that keeps a connection id or a ScopedConnection.
    Signal<>& signal() { return m_signal; }

private:
    struct Subscription {
        const void* subscriber;
        std::string method;
        ConnectionId id;
    };
    Signal<> m_signal;
    std::vector<Subscription> m_subscriptions;
};

class EventManager : public Component {
public:
    enum class Event { UIUpdate, achievementUIUpdate, achievementRewardClaimed, bulletFiredAlert, gameOver, gameStarted, gameRetried };

    static GameEvent& event(Engine& engine, Event e);
    static GameEvent& UIUpdate(Engine& engine) { return event(engine, Event::UIUpdate); }
    static GameEvent& achievementUIUpdate(Engine& engine) { return event(engine, Event::achievementUIUpdate); }
    static GameEvent& achievementRewardClaimed(Engine& engine) { return event(engine, Event::achievementRewardClaimed); }
    static GameEvent& bulletFiredAlert(Engine& engine) { return event(engine, Event::bulletFiredAlert); }
    static GameEvent& gameOver(Engine& engine) { return event(engine, Event::gameOver); }
    static GameEvent& gameStarted(Engine& engine) { return event(engine, Event::gameStarted); }
    static GameEvent& gameRetried(Engine& engine) { return event(engine, Event::gameRetried); }
    static bool isCreated(Engine& engine);

    void awake() override;

    void UpdateStoreUI() { UIUpdate(engine()).raise(); }
    void UpdateAchievementUI() { achievementUIUpdate(engine()).raise(); }
    void rewardClaimed() { achievementRewardClaimed(engine()).raise(); }
    void BulletFired() { bulletFiredAlert(engine()).raise(); }
    void GameOver() { gameOver(engine()).raise(); }
    void GameStarted() { gameStarted(engine()).raise(); }
    void GameRetried() { gameRetried(engine()).raise(); }
};

} // namespace vexo
