#pragma once
// Small types of the mobile-ads stand-in: sizes, positions, rewards and the events its ad
// formats raise.
#include <string>

#include "platform/base/signal.h"

namespace vexo::mobileads {

struct AdSize {
    int width = 0;
    int height = 0;
    // The standard banner, 320 by 50.
    static constexpr AdSize banner() { return {320, 50}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

struct Reward {
    double amount = 0.0;
    std::string type;
};

// The events of an ad format: a Signal under the names the ad code uses. A handler may add
// handlers (they wait for the next raise) or end the ad that owns this event. A handler that
// may outlive its receiver either checks the receiver (captures a Ref) or is tied to it
// (`connect(owner, handler)`) or removed (`disconnect(id)`).
template <class... Args>
class AdEvent : public Signal<Args...> {
public:
    using Handler = typename Signal<Args...>::Listener;

    ConnectionId add(Handler handler) { return this->connect(std::move(handler)); }
    void raise(const Args&... args) const { this->emit(args...); }
    size_t handlerCount() const { return this->size(); }
};

} // namespace vexo::mobileads
