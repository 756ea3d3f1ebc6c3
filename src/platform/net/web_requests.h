#pragma once
// HTTP GETs for the game, run on one worker thread so a frame never waits on the network.
// The engine owns one WebRequests per run and calls poll() once per frame on the main
// thread; finished results and progress reach the WebRequest handles only there, so all
// game code reading them runs on the main thread. Every other call is main-thread only too.
//
// Address policy: https anywhere; plain http only to a loopback host, and only while
// setAllowLoopbackHttp(true) (a development switch). Any other address, and every new
// request while offline, fails at once with an error text and a log line.
#include "platform/net/web_limits.h"
#include "platform/net/web_request.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vexo {

class CurlWorker;

class WebRequests {
public:
    explicit WebRequests(WebLimits limits = {});
    // Aborts whatever is in flight and joins the worker; handles still held then read as
    // done with the error "request aborted".
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    [[nodiscard]] WebRequest get(std::string_view url);

    // Moves progress and finished results into the handles; logs each failure once.
    void poll();

    // While offline every new request fails with "network offline"; running ones go on.
    void setOffline(bool offline) { m_offline = offline; }
    bool isOffline() const { return m_offline; }
    void setAllowLoopbackHttp(bool allow) { m_allowLoopbackHttp = allow; }
    bool allowLoopbackHttp() const { return m_allowLoopbackHttp; }
    const WebLimits& limits() const { return m_limits; }

private:
    const WebLimits m_limits;
    bool m_offline = false;
    bool m_allowLoopbackHttp = false;
    std::vector<std::shared_ptr<WebTransfer>> m_running;
    // Started with the first request that needs it, so a run without downloads has no thread.
    std::unique_ptr<CurlWorker> m_worker;
};

} // namespace vexo
