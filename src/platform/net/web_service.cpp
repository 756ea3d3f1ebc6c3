/*
 * Builds the engine's WebRequests from its settings and hooks poll() into the services phase of
 * the frame. The settings are read while the service is constructed.
 */
#include "platform/net/web_service.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace vexo {

namespace {

constexpr double kLongestTimeoutSeconds = 600.0;

WebLimits limitsFrom(const Settings& settings) {
    WebLimits limits;
    if (!settings.has(kWebRequestTimeoutSetting))
        return limits;
    // The fallback of -1 fails the range test below, so it ends in the warning and the default
    // time-out.
    const double seconds = settings.getNumber(kWebRequestTimeoutSetting, -1.0);
    if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > kLongestTimeoutSeconds) {
        Debug::logWarning(std::string("WebRequests :: setting \"") + kWebRequestTimeoutSetting +
                          "\" takes seconds above 0 and up to 600; the time-out stays at " +
                          std::to_string(limits.totalTimeout.count() / 1000) + " s");
        return limits;
    }
    // 0.0001 s would round to 0 ms, so the result is held at 1 ms or more.
    limits.totalTimeout = std::chrono::milliseconds(std::max<long long>(1, std::llround(seconds * 1000.0)));
    // Connecting may not outlast the whole request: a setting of 2 s lowers it from 5000 to 2000
    // ms, while 30 s leaves it at 5000.
    limits.connectTimeout = std::min(limits.connectTimeout, limits.totalTimeout);
    return limits;
}

struct WebService {
    explicit WebService(Engine& engine) : requests(limitsFrom(engine.settings())) {
        requests.setAllowLoopbackHttp(engine.settings().getBool(kAllowLoopbackHttpSetting, false));
        poll = engine.phase(FramePhase::Services).connectScoped([this] { requests.poll(); });
    }
    WebRequests requests;
    ScopedConnection poll; // after the requests: the hook goes first
};

} // namespace

WebRequests& webRequests(Engine& engine) {
    return engine.service<WebService>().requests;
}

} // namespace vexo
