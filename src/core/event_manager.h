#pragma once
// A small publish/subscribe hub with a fixed set of parameterless events. Each event is a
// Signal, class-wide (it belongs to the events, not to the component) and never cleared;
// the component only emits. A display listens while it is shown:
//
//   m_refresh = EventManager::UIUpdate(engine()).connectScoped(Ref<Object>(*this), [this] { refresh(); });
//   ... m_refresh.reset(); // when hidden
#include "platform/base/signal.h"
#include "platform/engine/engine.h"

namespace vexo {

class EventManager : public Component {
public:
    enum class Event { UIUpdate, achievementUIUpdate, achievementRewardClaimed, bulletFiredAlert, gameOver, gameStarted, gameRetried };

    static Signal<>& event(Engine& engine, Event e);
    static Signal<>& UIUpdate(Engine& engine) { return event(engine, Event::UIUpdate); }
    static Signal<>& achievementUIUpdate(Engine& engine) { return event(engine, Event::achievementUIUpdate); }
    static Signal<>& achievementRewardClaimed(Engine& engine) { return event(engine, Event::achievementRewardClaimed); }
    static Signal<>& bulletFiredAlert(Engine& engine) { return event(engine, Event::bulletFiredAlert); }
    static Signal<>& gameOver(Engine& engine) { return event(engine, Event::gameOver); }
    static Signal<>& gameStarted(Engine& engine) { return event(engine, Event::gameStarted); }
    static Signal<>& gameRetried(Engine& engine) { return event(engine, Event::gameRetried); }
    static bool isCreated(Engine& engine);

    void awake() override;

    void UpdateStoreUI() { UIUpdate(engine()).emit(); }
    void UpdateAchievementUI() { achievementUIUpdate(engine()).emit(); }
    void rewardClaimed() { achievementRewardClaimed(engine()).emit(); }
    void BulletFired() { bulletFiredAlert(engine()).emit(); }
    void GameOver() { gameOver(engine()).emit(); }
    void GameStarted() { gameStarted(engine()).emit(); }
    void GameRetried() { gameRetried(engine()).emit(); }
};

} // namespace vexo
