#pragma once
// One listener list for the whole program: widget events, ad events, the game's event hub,
// the log's sinks and the engine's phase hooks are all Signals.
//
//   auto id = signal.connect([](int v) { ... });          // disconnect(id) later
//   signal.connect(Ref<Object>(owner), [owner](int v) { ... }); // dropped when owner dies
//   ScopedConnection c = signal.connectScoped(...);        // disconnects when c dies
//
// A component ties each listener to itself with the Ref form, which holds from the moment
// it is destroyed (its memory, and so any member, goes only at the end of the frame). One
// that listens only while enabled keeps the ScopedConnection of `connectScoped(Ref, ...)`
// and resets it in onDisable; a service, which is no Object, keeps a ScopedConnection.
//
// An emit runs over a snapshot: the listeners connected when it began, in connection order.
// A listener may connect (the new one waits for the next emit), disconnect (the emit under
// way still calls the listeners it began with; later emits do not), or destroy anything,
// the Signal itself included. A listener whose owner has died is never called, not even by
// an emit under way, so tie a listener to the component it calls. The snapshot is not a
// copy: an emit allocates nothing and copies no listener.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/object.h"

namespace vexo {

using ConnectionId = std::uint64_t;

namespace detail {
// The listeners of a Signal, kept alive by the Signal and by each emit under way (so a
// listener may destroy the Signal), and watched by ScopedConnections. The counts are not
// atomic: signals belong to the main thread, and an emit must cost no locked instruction.
struct SignalStateBase {
    virtual ~SignalStateBase() = default;
    virtual bool disconnect(ConnectionId id) = 0;
    virtual void dropListeners() = 0;

    uint32_t holders = 0;  // the Signal and the emits under way
    uint32_t watchers = 0; // ScopedConnections

    void hold() { ++holders; }
    void release() {
        if (--holders > 0)
            return;
        dropListeners();
        if (watchers == 0)
            delete this;
    }
    void unwatch() {
        if (--watchers == 0 && holders == 0)
            delete this;
    }
};
} // namespace detail

// Disconnects its listener when it dies (or on reset); empty when default-made. It may
// outlive its Signal.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(detail::SignalStateBase* state, ConnectionId id) : m_state(state), m_id(id) {
        if (m_state)
            ++m_state->watchers;
    }
    ScopedConnection(ScopedConnection&& other) noexcept
        : m_state(std::exchange(other.m_state, nullptr)), m_id(std::exchange(other.m_id, 0)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            reset();
            m_state = std::exchange(other.m_state, nullptr);
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { reset(); }

    void reset() {
        if (m_state) {
            if (m_state->holders > 0)
                m_state->disconnect(m_id);
            m_state->unwatch();
        }
        m_state = nullptr;
        m_id = 0;
    }
    ConnectionId id() const { return m_id; }

private:
    detail::SignalStateBase* m_state = nullptr;
    ConnectionId m_id = 0;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        if (m_state)
            m_state->release();
    }

    ConnectionId connect(Listener listener) { return add(std::move(listener), nullptr, false); }
    // The listener is dropped once `owner` is destroyed, even if nobody disconnects it.
    ConnectionId connect(Ref<Object> owner, Listener listener) {
        return add(std::move(listener), std::move(owner), true);
    }
    [[nodiscard]] ScopedConnection connectScoped(Listener listener) {
        const ConnectionId id = connect(std::move(listener));
        return ScopedConnection(m_state, id);
    }
    [[nodiscard]] ScopedConnection connectScoped(Ref<Object> owner, Listener listener) {
        const ConnectionId id = connect(std::move(owner), std::move(listener));
        return ScopedConnection(m_state, id);
    }

    // False when no listener has that id (any more).
    bool disconnect(ConnectionId id) { return m_state && m_state->disconnect(id); }
    void disconnectAll() {
        if (m_state)
            m_state->disconnectAll();
    }
    bool isConnected(ConnectionId id) const { return m_state && m_state->find(id) != nullptr; }

    // Listeners still connected whose owner (if any) lives.
    size_t size() const { return m_state ? m_state->liveCount() : 0; }
    bool empty() const { return size() == 0; }

    void emit(Args... args) const {
        if (!m_state || m_state->slots.empty())
            return;
        // Holding the state keeps it, and every slot, alive if a listener destroys the Signal.
        State* state = m_state;
        state->hold();
        const std::uint64_t serial = ++state->emitSerial;
        ++state->emitting;
        const size_t count = state->slots.size();
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = *state->slots[i];
            if (slot.connectedAt >= serial || slot.disconnectedAt < serial)
                continue;
            if (slot.owned && !slot.owner) {
                slot.disconnectedAt = 0;
                state->dirty = true;
                continue;
            }
            slot.listener(args...);
        }
        if (--state->emitting == 0 && state->dirty)
            state->sweep();
        state->release();
    }
    void operator()(Args... args) const { emit(args...); }

private:
    static constexpr std::uint64_t kStillConnected = ~std::uint64_t{0};

    // An emit numbered n calls the slots with connectedAt < n <= disconnectedAt.
    struct Slot {
        ConnectionId id;
        Listener listener;
        Ref<Object> owner;
        bool owned;
        std::uint64_t connectedAt;
        std::uint64_t disconnectedAt = kStillConnected;

        bool live() const { return disconnectedAt == kStillConnected && !(owned && !owner); }
    };
    // Slots sit behind pointers so that one runs in place while others are connected;
    // disconnected slots leave the list only when no emit is walking it.
    struct State : detail::SignalStateBase {
        std::vector<std::unique_ptr<Slot>> slots;
        ConnectionId nextId = 1;
        std::uint64_t emitSerial = 0;
        int emitting = 0;
        bool dirty = false;

        Slot* find(ConnectionId id) const {
            for (const auto& s : slots)
                if (s->id == id && s->live())
                    return s.get();
            return nullptr;
        }
        bool disconnect(ConnectionId id) override {
            Slot* slot = find(id);
            if (!slot)
                return false;
            slot->disconnectedAt = emitSerial;
            dirty = true;
            if (emitting == 0)
                sweep();
            return true;
        }
        void disconnectAll() {
            for (auto& s : slots)
                if (s->live())
                    s->disconnectedAt = emitSerial;
            dirty = true;
            if (emitting == 0)
                sweep();
        }
        size_t liveCount() const {
            size_t n = 0;
            for (const auto& s : slots)
                n += s->live() ? 1 : 0;
            return n;
        }
        void dropListeners() override { slots.clear(); }
        void sweep() {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return !s->live(); });
            dirty = false;
        }
    };

    ConnectionId add(Listener listener, Ref<Object> owner, bool owned) {
        if (!listener)
            return 0;
        if (!m_state) {
            m_state = new State;
            m_state->hold();
        }
        const ConnectionId id = m_state->nextId++;
        m_state->slots.push_back(
            std::make_unique<Slot>(Slot{id, std::move(listener), std::move(owner), owned, m_state->emitSerial}));
        return id;
    }

    State* m_state = nullptr; // made on the first connect; released, not deleted, by ~Signal
};

} // namespace vexo
