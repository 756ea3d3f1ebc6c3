#pragma once
// Every running tween and sequence of one engine, advanced once a frame in the tween phase
// (after the late updates) on game time: a time scale of 0 freezes them, unless a tween
// asked for unscaled time. A tween holds a Ref to its target and ends silently when the
// target dies.
//
// Tweens live in one dense array of small records (hot state) beside a parallel array of
// what a frame seldom touches (callbacks, value accessors, sequence timelines); handles
// reach a record through a slot table with generations, so removal is a swap with the last.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "platform/engine/component.h"
#include "platform/tween/tween.h"

namespace vexo {

class Engine;

enum class TweenKind : uint8_t { AnchorPos, AnchorPosX, AnchorPosY, Scale, PunchScale, LocalMove, Value, Sequence };

// What a creation function hands to Tweens::add.
struct TweenRequest {
    TweenKind kind = TweenKind::Value;
    Component* target = nullptr;
    Vec3 to;
    float duration = 0.0f;
    // Value tweens read and write through these (floats and Vec2s travel in a Vec3).
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    // Punch: swings per second, and how far each swing goes back past the start (0..1).
    int vibrato = 10;
    float elasticity = 1.0f;
};

class Tweens {
public:
    explicit Tweens(Engine& engine);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // An empty handle when the target is missing or already dead.
    Tween add(TweenRequest request);
    Sequence addSequence(Component& owner);

    // Kills every tween and sequence whose target (or owner) is `target`; returns how many.
    int killTweensOf(const Component& target, bool complete = false);
    size_t activeCount() const;

    // One frame's advance, run by the engine's tween phase.
    void advance();

private:
    friend class Tween;
    friend class Sequence;

    enum Flag : uint8_t { Unscaled = 1, Started = 2, Nested = 4, Dead = 8 };

    struct Slot {
        Ref<Component> target;
        double startedAt = 0.0; // on the tween's own clock
        Vec3 from;
        Vec3 to;
        float delay = 0.0f;
        float duration = 0.0f;
        uint32_t handle = 0; // index into the slot table, for the swap on removal
        TweenKind kind = TweenKind::Value;
        Ease ease = Ease::Linear;
        uint8_t flags = 0;
    };
    struct SequenceItem {
        float at = 0.0f;
        uint32_t tweenIndex = 0;
        uint32_t tweenGeneration = 0;
        std::function<void()> callback; // a callback item when set
        bool finished = false;
    };
    struct Timeline {
        std::vector<SequenceItem> items;
        float lastInsert = 0.0f;
        bool sorted = true;
    };
    struct Extras {
        std::function<void()> onComplete;
        std::function<Vec3()> get;
        std::function<void(Vec3)> set;
        std::unique_ptr<Timeline> timeline;
        int vibrato = 10;
        float elasticity = 1.0f;
    };

    static constexpr uint32_t kNone = 0xffffffffu;

    uint32_t create(Component& target, TweenKind kind);
    // Dense index of a record not yet killed, or kNone; find also wants its target alive.
    uint32_t findRecord(uint32_t index, uint32_t generation) const;
    uint32_t find(uint32_t index, uint32_t generation) const;
    double clockOf(const Slot& slot) const;

    // Advances one tween to `elapsed` seconds since it was started (delay included);
    // true when it is over (completed, or its target died).
    bool stepTween(uint32_t dense, double elapsed);
    void stepSequence(uint32_t dense, double elapsed);
    void capture(uint32_t dense, Component& target);
    void apply(uint32_t dense, Component& target, float t);
    // Ends a record that reached its end, with its completion callback.
    void complete(uint32_t dense);
    void markDead(uint32_t dense);
    void sweep();

    // Handle operations.
    void setEase(uint32_t index, uint32_t generation, Ease ease);
    void setDelay(uint32_t index, uint32_t generation, float seconds);
    void setUnscaled(uint32_t index, uint32_t generation, bool unscaled);
    void setOnComplete(uint32_t index, uint32_t generation, std::function<void()> callback);
    void kill(uint32_t index, uint32_t generation, bool complete);
    Timeline* timelineOf(uint32_t index, uint32_t generation);
    void insertTween(uint32_t sequence, uint32_t generation, float at, const Tween& tween);
    void insertCallback(uint32_t sequence, uint32_t generation, float at, std::function<void()> callback);
    void addInterval(uint32_t sequence, uint32_t generation, float seconds, bool prepend);
    float durationOf(uint32_t index, uint32_t generation) const;

    Engine& m_engine;
    ScopedConnection m_hook; // this service's part of every frame
    std::vector<Slot> m_slots;     // dense, hot
    std::vector<Extras> m_extras;  // dense, parallel to m_slots
    std::vector<uint32_t> m_denseOf;    // by handle index
    std::vector<uint32_t> m_generation; // by handle index
    std::vector<uint32_t> m_freeHandles;
    bool m_anyDead = false;
};

} // namespace vexo
