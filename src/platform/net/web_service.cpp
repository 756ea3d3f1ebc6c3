#include "platform/net/web_service.h"

#include "platform/engine/engine.h"

namespace vexo {

namespace {

struct WebService {
    explicit WebService(Engine& engine) {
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
