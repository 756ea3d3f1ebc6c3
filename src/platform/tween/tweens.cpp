/*
 * Runs tweens and sequences: each frame's Tweens phase steps them, writes the values to their
 * targets and fires their callbacks. Records sit packed in m_slots, with further parts at the same
 * index in m_extras; a handle reaches its record through m_denseOf, and m_generation tells an old
 * handle from a new one with the same number. Callbacks may add or kill tweens during a step, so
 * killing only sets a flag and sweep() removes records at the end of advance(). A tween inside a
 * sequence is stepped by that sequence. The Tween and Sequence handles only pass calls on.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/tween/punch.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

namespace {
// Elapsed time past any finite delay, position or duration, so one step with it runs a tween or
// sequence to its end; see kill().
constexpr double kForever = std::numeric_limits<double>::infinity();

Vec3 lerp3(Vec3 a, Vec3 b, float p) { return a + (b - a) * p; }

float nonNegative(float v) { return v > 0.0f ? v : 0.0f; } // NaN too becomes 0
} // namespace

Tweens::Tweens(Engine& engine) : m_engine(engine) {
    m_hook = engine.phase(FramePhase::Tweens).connectScoped([this] { advance(); });
}

// --- records ------------------------------------------------------------------------------

uint32_t Tweens::create(Component& target, TweenKind kind) {
    // Gives the record a handle number, reused if one is free, and returns its place in m_slots,
    // which holds only until the next sweep. Adding may move the other records, so references into
    // m_slots or m_extras taken before this call are no longer good.
    uint32_t handle;
    if (!m_freeHandles.empty()) {
        handle = m_freeHandles.back();
        m_freeHandles.pop_back();
    } else {
        handle = static_cast<uint32_t>(m_denseOf.size());
        m_denseOf.push_back(kNone);
        // Generations start at 1, so generation 0 of an empty handle or a callback item names
        // nothing.
        m_generation.push_back(1);
    }
    const auto dense = static_cast<uint32_t>(m_slots.size());
    Slot& slot = m_slots.emplace_back();
    m_extras.emplace_back();
    slot.target = Ref<Component>(target);
    slot.kind = kind;
    slot.handle = handle;
    slot.startedAt = m_engine.time().time;
    m_denseOf[handle] = dense;
    return dense;
}

// Finds a record by handle even if its target has died, which sequences need to end such tweens;
// find() also asks for a living target.
uint32_t Tweens::findRecord(uint32_t index, uint32_t generation) const {
    if (index >= m_denseOf.size() || m_generation[index] != generation)
        return kNone;
    const uint32_t dense = m_denseOf[index];
    if (dense == kNone || (m_slots[dense].flags & Dead))
        return kNone;
    return dense;
}

uint32_t Tweens::find(uint32_t index, uint32_t generation) const {
    const uint32_t dense = findRecord(index, generation);
    return dense != kNone && m_slots[dense].target ? dense : kNone;
}

double Tweens::clockOf(const Slot& slot) const {
    return (slot.flags & Unscaled) ? m_engine.time().unscaledTime : m_engine.time().time;
}

Tween Tweens::add(TweenRequest request) {
    if (!request.target || !request.target->isAlive() || request.kind == TweenKind::Sequence)
        return {};
    const uint32_t dense = create(*request.target, request.kind);
    Slot& slot = m_slots[dense];
    slot.to = request.to;
    slot.duration = nonNegative(request.duration);
    Extras& extras = m_extras[dense];
    extras.get = std::move(request.get);
    extras.set = std::move(request.set);
    extras.vibrato = std::max(0, request.vibrato);
    extras.elasticity = std::clamp(request.elasticity, 0.0f, 1.0f);
    // The handle carries slot.handle, not dense: sweep() may move the record, but its handle
    // number stays.
    return Tween(this, slot.handle, m_generation[slot.handle]);
}

Sequence Tweens::addSequence(Component& owner) {
    if (!owner.isAlive())
        return {};
    const uint32_t dense = create(owner, TweenKind::Sequence);
    m_extras[dense].timeline = std::make_unique<Timeline>();
    const uint32_t handle = m_slots[dense].handle;
    return Sequence(this, handle, m_generation[handle]);
}

size_t Tweens::activeCount() const {
    return static_cast<size_t>(std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return !(s.flags & Dead); }));
}

// --- the frame ----------------------------------------------------------------------------

void Tweens::advance() {
    // Killed records stay in place until the sweep at the end, so indices hold meanwhile.
    // Tweens made by callbacks during this pass wait for the next frame.
    const size_t count = m_slots.size();
    const double scaled = m_engine.time().time;
    const double unscaled = m_engine.time().unscaledTime;
    for (size_t i = 0; i < count; ++i) {
        const Slot& slot = m_slots[i];
        // A nested tween is stepped by its sequence instead; stepping it here too would run it on
        // two clocks.
        if (slot.flags & (Dead | Nested))
            continue;
        const double elapsed = ((slot.flags & Unscaled) ? unscaled : scaled) - slot.startedAt;
        if (slot.kind == TweenKind::Sequence)
            stepSequence(static_cast<uint32_t>(i), elapsed);
        else
            stepTween(static_cast<uint32_t>(i), elapsed);
    }
    sweep();
}

// Returns true once the tween is over, whether finished or with its target gone, which lets a
// sequence tick it off. For a nested tween `elapsed` counts from its place in the timeline, so its
// own delay comes on top of that.
bool Tweens::stepTween(uint32_t dense, double elapsed) {
    Component* target = m_slots[dense].target.get();
    if (!target) {
        markDead(dense);
        return true;
    }
    const double local = elapsed - m_slots[dense].delay;
    if (local + kTimeSlack < 0.0)
        return false;
    // The start value is read on the first step after the delay, so changes made to the target
    // while waiting are kept.
    if (!(m_slots[dense].flags & Started)) {
        m_slots[dense].flags |= Started;
        capture(dense, *target);
    }
    const Slot& slot = m_slots[dense];
    // A zero duration is done on its first step past the delay, so the division below never sees
    // zero. With a duration of 0.8 and 0.2 run, t is 0.25.
    const bool done = local + kTimeSlack >= slot.duration;
    const float t = done ? 1.0f : std::clamp(static_cast<float>(local / slot.duration), 0.0f, 1.0f);
    apply(dense, *target, t);
    if (done)
        complete(dense);
    return done;
}

void Tweens::capture(uint32_t dense, Component& target) {
    Slot& slot = m_slots[dense];
    switch (slot.kind) {
    case TweenKind::AnchorPos:
    case TweenKind::AnchorPosX:
    case TweenKind::AnchorPosY: slot.from = Vec3(static_cast<RectTransform&>(target).anchoredPosition()); break;
    case TweenKind::Scale:
    case TweenKind::PunchScale: slot.from = static_cast<Transform&>(target).localScale(); break;
    case TweenKind::LocalMove: slot.from = static_cast<Transform&>(target).localPosition(); break;
    case TweenKind::Value:
        if (m_extras[dense].get) {
            // Held aside while it runs: a getter may add tweens and move the records.
            auto get = std::move(m_extras[dense].get);
            const Vec3 value = get();
            m_slots[dense].from = value;
            m_extras[dense].get = std::move(get);
        }
        break;
    default: break;
    }
}

void Tweens::apply(uint32_t dense, Component& target, float t) {
    // The setter of a value tween may run any code: nothing of `slot` is used after it.
    const Slot& slot = m_slots[dense];
    switch (slot.kind) {
    case TweenKind::AnchorPos: {
        const float p = evaluate(slot.ease, t);
        static_cast<RectTransform&>(target).setAnchoredPosition({lerp(slot.from.x, slot.to.x, p), lerp(slot.from.y, slot.to.y, p)});
        break;
    }
    // One axis only: the other stays free for whoever else moves it.
    case TweenKind::AnchorPosX: {
        auto& rect = static_cast<RectTransform&>(target);
        rect.setAnchoredPosition({lerp(slot.from.x, slot.to.x, evaluate(slot.ease, t)), rect.anchoredPosition().y});
        break;
    }
    case TweenKind::AnchorPosY: {
        auto& rect = static_cast<RectTransform&>(target);
        rect.setAnchoredPosition({rect.anchoredPosition().x, lerp(slot.from.y, slot.to.y, evaluate(slot.ease, t))});
        break;
    }
    case TweenKind::Scale:
        static_cast<Transform&>(target).setLocalScale(lerp3(slot.from, slot.to, evaluate(slot.ease, t)));
        break;
    case TweenKind::LocalMove:
        static_cast<Transform&>(target).setLocalPosition(lerp3(slot.from, slot.to, evaluate(slot.ease, t)));
        break;
    case TweenKind::PunchScale: {
        const Extras& e = m_extras[dense];
        // For a punch slot.to holds the swing, not an end value, and the easing is left to
        // punchOffset().
        const Vec3 offset = punchOffset(slot.to, slot.duration, e.vibrato, e.elasticity, slot.ease, t);
        static_cast<Transform&>(target).setLocalScale(slot.from + offset);
        break;
    }
    case TweenKind::Value:
        if (m_extras[dense].set) {
            const Vec3 value = lerp3(slot.from, slot.to, evaluate(slot.ease, t));
            // Moved out while it runs, since a setter that adds tweens may move m_extras. The
            // record keeps its index meanwhile, as only advance() sweeps.
            auto set = std::move(m_extras[dense].set);
            set(value);
            m_extras[dense].set = std::move(set);
        }
        break;
    default: break;
    }
}

void Tweens::complete(uint32_t dense) {
    // Dead before the callback, so inside it the handle is already inactive and killing it again
    // does nothing.
    markDead(dense);
    // A setter or callback of this frame may have killed the target: then no completion.
    if (!m_slots[dense].target)
        return;
    std::function<void()> callback = std::move(m_extras[dense].onComplete);
    if (callback)
        callback();
}

void Tweens::markDead(uint32_t dense) {
    Slot& slot = m_slots[dense];
    if (slot.flags & Dead)
        return;
    slot.flags |= Dead;
    m_anyDead = true;
    if (slot.kind != TweenKind::Sequence)
        return;
    // The tweens of a sequence end with it.
    if (Timeline* timeline = m_extras[dense].timeline.get())
        for (const SequenceItem& item : timeline->items)
            if (!item.callback) {
                // Their own completion callbacks are not called. findRecord() is used so that
                // nested tweens with dead targets are marked too.
                const uint32_t nested = findRecord(item.tweenIndex, item.tweenGeneration);
                if (nested != kNone)
                    markDead(nested);
            }
}

void Tweens::stepSequence(uint32_t dense, double elapsed) {
    if (!m_slots[dense].target) {
        markDead(dense);
        return;
    }
    const double local = elapsed - m_slots[dense].delay;
    if (local + kTimeSlack < 0.0)
        return;
    // The timeline is on the heap: it stays put while callbacks add records.
    Timeline& timeline = *m_extras[dense].timeline;
    if (!timeline.sorted) {
        // Stable, so items at the same time play in the order they were added.
        std::stable_sort(timeline.items.begin(), timeline.items.end(),
                         [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
        timeline.sorted = true;
    }
    // Each unfinished item that is due gets a step, so overlapping tweens advance in the same
    // frame. The size is read each round because a callback may append items.
    for (size_t i = 0; i < timeline.items.size(); ++i) {
        // A callback may have killed the sequence or its owner.
        if (m_slots[dense].flags & Dead)
            return;
        if (!m_slots[dense].target) {
            markDead(dense);
            return;
        }
        SequenceItem& item = timeline.items[i];
        if (item.finished)
            continue;
        if (local + kTimeSlack < item.at)
            break;
        if (item.callback) {
            // Marked and moved out before the call: the callback may add items, which can move the
            // list and leave `item` pointing at old storage.
            item.finished = true;
            std::function<void()> callback = std::move(item.callback);
            callback();
            continue;
        }
        const uint32_t nested = findRecord(item.tweenIndex, item.tweenGeneration);
        // A nested tween killed by hand counts as finished, and the timeline goes on without it.
        // The item is looked up again because stepping may have run callbacks that grew the list.
        if (nested == kNone || stepTween(nested, local - item.at))
            timeline.items[i].finished = true;
    }
    // The length counts here, not the items, so a trailing interval is waited out before
    // completion.
    if (!(m_slots[dense].flags & Dead) && local + kTimeSlack >= m_slots[dense].duration)
        complete(dense);
}

void Tweens::sweep() {
    if (!m_anyDead)
        return;
    m_anyDead = false;
    for (size_t i = 0; i < m_slots.size();) {
        if (!(m_slots[i].flags & Dead)) {
            ++i;
            continue;
        }
        const uint32_t handle = m_slots[i].handle;
        m_denseOf[handle] = kNone;
        // Raising the generation turns handles to this record stale before the number is used
        // again.
        ++m_generation[handle];
        m_freeHandles.push_back(handle);
        const size_t last = m_slots.size() - 1;
        if (i != last) {
            // The last record fills the gap and its handle is pointed at the new place. i does not
            // advance, since the moved record may be dead as well.
            m_slots[i] = std::move(m_slots[last]);
            m_extras[i] = std::move(m_extras[last]);
            m_denseOf[m_slots[i].handle] = static_cast<uint32_t>(i);
        }
        m_slots.pop_back();
        m_extras.pop_back();
    }
}

int Tweens::killTweensOf(const Component& target, bool complete) {
    int killed = 0;
    // Also reaches sequences owned by `target` and nested tweens acting on it. kill() removes no
    // record, so indices hold, but with `complete` callbacks may run and lengthen the list.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Slot& slot = m_slots[i];
        if ((slot.flags & Dead) || slot.target.get() != &target)
            continue;
        ++killed;
        kill(slot.handle, m_generation[slot.handle], complete);
    }
    return killed;
}

// --- handle operations --------------------------------------------------------------------

void Tweens::setEase(uint32_t index, uint32_t generation, Ease ease) {
    const uint32_t dense = find(index, generation);
    if (dense != kNone)
        m_slots[dense].ease = ease;
}

void Tweens::setDelay(uint32_t index, uint32_t generation, float seconds) {
    const uint32_t dense = find(index, generation);
    // A nested tween's delay was already counted into the sequence's length, so it cannot change.
    // The delay runs from the creation of the tween, not from this call.
    if (dense != kNone && !(m_slots[dense].flags & Nested))
        m_slots[dense].delay = nonNegative(seconds);
}

void Tweens::setUnscaled(uint32_t index, uint32_t generation, bool unscaled) {
    const uint32_t dense = find(index, generation);
    if (dense == kNone)
        return;
    Slot& slot = m_slots[dense];
    if (((slot.flags & Unscaled) != 0) == unscaled)
        return;
    // Keep the time already run, measured on the new clock.
    const double elapsed = clockOf(slot) - slot.startedAt;
    slot.flags ^= Unscaled;
    // With 2 seconds run and the new clock at 30, startedAt becomes 28.
    slot.startedAt = clockOf(slot) - elapsed;
}

void Tweens::setOnComplete(uint32_t index, uint32_t generation, std::function<void()> callback) {
    const uint32_t dense = find(index, generation);
    if (dense != kNone)
        m_extras[dense].onComplete = std::move(callback);
}

void Tweens::kill(uint32_t index, uint32_t generation, bool complete) {
    const uint32_t dense = find(index, generation);
    if (dense == kNone)
        return;
    if (!complete) {
        markDead(dense);
        return;
    }
    // Completing steps straight to the end: the start value is read if the tween had not begun,
    // the end value applied and the callback called. A sequence plays its remaining items in
    // order.
    if (m_slots[dense].kind == TweenKind::Sequence)
        stepSequence(dense, kForever);
    else
        stepTween(dense, kForever);
    markDead(dense); // a tween whose target died has not completed either
}

Tweens::Timeline* Tweens::timelineOf(uint32_t index, uint32_t generation) {
    const uint32_t dense = find(index, generation);
    return dense == kNone ? nullptr : m_extras[dense].timeline.get();
}

void Tweens::insertTween(uint32_t sequence, uint32_t generation, float at, const Tween& tween) {
    const uint32_t seq = find(sequence, generation);
    // Another Tweens object numbers its records on its own, so its handles would name the wrong
    // tween here.
    if (seq == kNone || m_slots[seq].kind != TweenKind::Sequence || tween.m_tweens != this)
        return;
    const uint32_t nested = find(tween.m_index, tween.m_generation);
    if (nested == kNone)
        return;
    Slot& t = m_slots[nested];
    if (t.flags & Nested) {
        Debug::logWarning("A tween can belong to one sequence only; it was not added again");
        return;
    }
    t.flags |= Nested;
    at = nonNegative(at);
    // The tween's delay is part of its stretch: placed at 1.0 with delay 0.2 and duration 0.5, it
    // makes the sequence at least 1.7 long.
    const float length = t.delay + t.duration;
    Timeline& timeline = *m_extras[seq].timeline;
    if (!timeline.items.empty() && at < timeline.items.back().at)
        timeline.sorted = false;
    timeline.items.push_back({at, tween.m_index, tween.m_generation, {}, false});
    timeline.lastInsert = at;
    m_slots[seq].duration = std::max(m_slots[seq].duration, at + length);
}

void Tweens::insertCallback(uint32_t sequence, uint32_t generation, float at, std::function<void()> callback) {
    Timeline* timeline = timelineOf(sequence, generation);
    if (!timeline || !callback)
        return;
    at = nonNegative(at);
    if (!timeline->items.empty() && at < timeline->items.back().at)
        timeline->sorted = false;
    timeline->items.push_back({at, 0, 0, std::move(callback), false});
    // lastInsert is left alone, so a join() after a callback still pairs with the last tween or
    // interval.
    Slot& slot = m_slots[find(sequence, generation)];
    slot.duration = std::max(slot.duration, at);
}

void Tweens::addInterval(uint32_t sequence, uint32_t generation, float seconds, bool prepend) {
    Timeline* timeline = timelineOf(sequence, generation);
    if (!timeline)
        return;
    seconds = nonNegative(seconds);
    Slot& slot = m_slots[find(sequence, generation)];
    if (prepend) {
        // All items move alike, so their order stays. Items at 0 and 0.5 in a 1.0 timeline, moved
        // by 0.4, give 0.4 and 0.9 in 1.4.
        for (SequenceItem& item : timeline->items)
            item.at += seconds;
        timeline->lastInsert = 0.0f;
    } else {
        timeline->lastInsert = slot.duration;
    }
    slot.duration += seconds;
}

float Tweens::durationOf(uint32_t index, uint32_t generation) const {
    const uint32_t dense = find(index, generation);
    return dense == kNone ? 0.0f : m_slots[dense].duration;
}

// --- handles ------------------------------------------------------------------------------

Tween& Tween::setEase(Ease ease) {
    // An empty handle has no Tweens to ask; the call is skipped and chaining still works.
    if (m_tweens)
        m_tweens->setEase(m_index, m_generation, ease);
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (m_tweens)
        m_tweens->setDelay(m_index, m_generation, seconds);
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (m_tweens)
        m_tweens->setUnscaled(m_index, m_generation, unscaled);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (m_tweens)
        m_tweens->setOnComplete(m_index, m_generation, std::move(callback));
    return *this;
}

void Tween::kill(bool complete) {
    if (m_tweens)
        m_tweens->kill(m_index, m_generation, complete);
}

// find() also wants a living target, so this is false once the target is gone, even before the
// record is swept.
bool Tween::isActive() const { return m_tweens && m_tweens->find(m_index, m_generation) != Tweens::kNone; }

Sequence& Sequence::append(Tween tween) {
    // Placed at the current length: tweens of 0.5 and 0.3 appended in turn start at 0 and 0.5 and
    // give 0.8.
    if (m_tweens)
        m_tweens->insertTween(m_index, m_generation, duration(), tween);
    return *this;
}

Sequence& Sequence::join(Tween tween) {
    // If the last tween was placed at 0.5, the joined one starts at 0.5 too; the length grows only
    // if it ends later.
    if (m_tweens)
        if (auto* timeline = m_tweens->timelineOf(m_index, m_generation))
            m_tweens->insertTween(m_index, m_generation, timeline->lastInsert, tween);
    return *this;
}

Sequence& Sequence::insert(float atSeconds, Tween tween) {
    if (m_tweens)
        m_tweens->insertTween(m_index, m_generation, atSeconds, tween);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (m_tweens)
        m_tweens->addInterval(m_index, m_generation, seconds, false);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (m_tweens)
        m_tweens->addInterval(m_index, m_generation, seconds, true);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (m_tweens)
        m_tweens->insertCallback(m_index, m_generation, duration(), std::move(callback));
    return *this;
}

Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> callback) {
    if (m_tweens)
        m_tweens->insertCallback(m_index, m_generation, atSeconds, std::move(callback));
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> callback) {
    if (m_tweens)
        m_tweens->setOnComplete(m_index, m_generation, std::move(callback));
    return *this;
}

Sequence& Sequence::setDelay(float seconds) {
    if (m_tweens)
        m_tweens->setDelay(m_index, m_generation, seconds);
    return *this;
}

Sequence& Sequence::setUnscaled(bool unscaled) {
    // Nested tweens run on the time their sequence hands them, so this sets the clock for the
    // whole timeline.
    if (m_tweens)
        m_tweens->setUnscaled(m_index, m_generation, unscaled);
    return *this;
}

void Sequence::kill(bool complete) {
    if (m_tweens)
        m_tweens->kill(m_index, m_generation, complete);
}

bool Sequence::isActive() const { return m_tweens && m_tweens->find(m_index, m_generation) != Tweens::kNone; }

float Sequence::duration() const { return m_tweens ? m_tweens->durationOf(m_index, m_generation) : 0.0f; }

} // namespace vexo
