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

    static GameEvent& event(Event e);
    static GameEvent& UIUpdate() { return event(Event::UIUpdate); }
    static GameEvent& achievementUIUpdate() { return event(Event::achievementUIUpdate); }
    static GameEvent& achievementRewardClaimed() { return event(Event::achievementRewardClaimed); }
    static GameEvent& bulletFiredAlert() { return event(Event::bulletFiredAlert); }
    static GameEvent& gameOver() { return event(Event::gameOver); }
    static GameEvent& gameStarted() { return event(Event::gameStarted); }
    static GameEvent& gameRetried() { return event(Event::gameRetried); }
    static bool isCreated();

    void awake() override;

    void UpdateStoreUI() { UIUpdate().raise(); }
    void UpdateAchievementUI() { achievementUIUpdate().raise(); }
    void rewardClaimed() { achievementRewardClaimed().raise(); }
    void BulletFired() { bulletFiredAlert().raise(); }
    void GameOver() { gameOver().raise(); }
    void GameStarted() { gameStarted().raise(); }
    void GameRetried() { gameRetried().raise(); }
};

} // namespace vexo
