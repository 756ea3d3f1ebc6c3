#pragma once
// Listener lists of the widgets: onClick, onValueChanged.
#include <functional>
#include <utility>
#include <vector>

namespace vexo {

// Whether a setter tells the listeners: `slider.setValue(0.5f, Notify::No)`.
enum class Notify { No, Yes };

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener) {
        m_listeners.push_back({m_nextId, std::move(listener)});
        return m_nextId++;
    }
    void removeListener(int id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { m_listeners.clear(); }
    size_t listenerCount() const { return m_listeners.size(); }

    // Runs a copy of the list: a listener may add or remove listeners, or destroy the
    // widget's object, without disturbing this round.
    void invoke(Args... args) const {
        const std::vector<Entry> round = m_listeners;
        for (const Entry& e : round)
            e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 1;
};

} // namespace vexo
