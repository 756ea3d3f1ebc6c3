#pragma once
// The one WebRequests of an engine's run: made on first use, polled once per frame in the
// services phase, with the "allowLoopbackHttp" and "webRequestTimeout" settings applied
// when it is made.
#include "platform/net/web_requests.h"

namespace vexo {

class Engine;

inline constexpr const char* kAllowLoopbackHttpSetting = "allowLoopbackHttp";
// Seconds a whole request may take, redirects included; 10 unless set.
inline constexpr const char* kWebRequestTimeoutSetting = "webRequestTimeout";

WebRequests& webRequests(Engine& engine);

} // namespace vexo
