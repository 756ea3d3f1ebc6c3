#pragma once
// Small types of the mobile-ads stand-in: sizes, positions, rewards and the events its ad
// formats raise.
#include <functional>
#include <string>
#include <vector>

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

// Handlers run in the order they were added and are never removed, so a handler that may
// outlive its receiver must check the receiver (capture a Ref).
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) {
        if (handler)
            m_handlers.push_back(std::move(handler));
    }
    // Runs on a copy: a handler may add handlers (they wait for the next raise) or end
    // the ad that owns this event.
    void raise(const Args&... args) const {
        const std::vector<Handler> snapshot = m_handlers;
        for (const Handler& h : snapshot)
            h(args...);
    }
    size_t handlerCount() const { return m_handlers.size(); }

private:
    std::vector<Handler> m_handlers;
};

} // namespace vexo::mobileads
