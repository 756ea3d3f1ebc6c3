#include "platform/net/web_service.h"

#include "platform/engine/engine.h"

namespace vexo {

namespace {

struct WebService {
    explicit WebService(Engine& engine) {
        requests.setAllowLoopbackHttp(engine.settings().getBool(kAllowLoopbackHttpSetting, false));
        // The service outlives every frame of its engine, so the hook may hold it.
        engine.addPhaseHook(FramePhase::Services, [this] { requests.poll(); });
    }
    WebRequests requests;
};

} // namespace

WebRequests& webRequests(Engine& engine) {
    return engine.service<WebService>().requests;
}

} // namespace vexo
