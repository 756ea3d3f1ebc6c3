#pragma once
// Listener lists of the widgets: onClick, onValueChanged.
#include <utility>

#include "platform/base/signal.h"

namespace vexo {

// Whether a setter tells the listeners: `slider.setValue(0.5f, Notify::No)`.
enum class Notify { No, Yes };

// A Signal under the names widget code uses. A listener may add or remove listeners, or
// destroy the widget's object, without disturbing the round under way.
template <class... Args>
class UiEvent : public Signal<Args...> {
public:
    using typename Signal<Args...>::Listener;

    // Returns an id for removeListener.
    ConnectionId addListener(Listener listener) { return this->connect(std::move(listener)); }
    void removeListener(ConnectionId id) { this->disconnect(id); }
    void removeAllListeners() { this->disconnectAll(); }
    size_t listenerCount() const { return this->size(); }

    void invoke(Args... args) const { this->emit(args...); }
};

} // namespace vexo
