#pragma once
// The one WebRequests of an engine's run: made on first use, polled once per frame in the
// services phase, with the "allowLoopbackHttp" setting applied when it is made.
#include "platform/net/web_requests.h"

namespace vexo {

class Engine;

inline constexpr const char* kAllowLoopbackHttpSetting = "allowLoopbackHttp";

WebRequests& webRequests(Engine& engine);

} // namespace vexo
