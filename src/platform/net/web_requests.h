#pragma once
// HTTP GETs for the game, run on one worker thread. The engine owns one WebRequests per
// run and calls poll() once per frame on the main thread; finished results and progress
// reach the WebRequest handles only there, so all game code reading them runs on the main
// thread. Every other call is main-thread only too.
//
// In real time (the window) a frame never waits on the network. A headless run steps game
// time far faster than the wall clock, so there poll() first waits until every request in
// flight has finished or hit its time-out: a result then lands on the frame after its
// request started, the same frame in every run.
//
// Address policy: https anywhere; plain http only to a loopback host, and only while
// setAllowLoopbackHttp(true) (a development switch). Any other address, and every new
// request while offline, fails at once with an error text and a log line.
#include "platform/net/web_limits.h"
#include "platform/net/web_request.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class CurlWorker;

// Whether a frame's poll waits for the requests in flight.
enum class FrameWait { None, UntilSettled };

class WebRequests {
public:
    explicit WebRequests(WebLimits limits = {});
    // Aborts whatever is in flight and joins the worker; handles still held then read as
    // done with the error "request aborted".
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    [[nodiscard]] WebRequest get(std::string_view url);

    // Moves progress and finished results into the handles; logs each failure once. With
    // FrameWait::UntilSettled it first waits in wall time for the requests in flight, and
    // logs how long.
    void poll();

    void setFrameWait(FrameWait wait) { m_frameWait = wait; }
    FrameWait frameWait() const { return m_frameWait; }
    // The addresses of the requests still running, oldest first.
    std::vector<std::string> inFlight() const;

    // While offline every new request fails with "network offline"; running ones go on.
    void setOffline(bool offline) { m_offline = offline; }
    bool isOffline() const { return m_offline; }
    void setAllowLoopbackHttp(bool allow) { m_allowLoopbackHttp = allow; }
    bool allowLoopbackHttp() const { return m_allowLoopbackHttp; }
    const WebLimits& limits() const { return m_limits; }

private:
    // Every transfer has a time-out of its own; this only keeps a worker that fails to
    // report from holding the frame for ever.
    static constexpr std::chrono::seconds kSettleGrace{2};

    void settle();

    const WebLimits m_limits;
    FrameWait m_frameWait = FrameWait::None;
    bool m_offline = false;
    bool m_allowLoopbackHttp = false;
    std::vector<std::shared_ptr<WebTransfer>> m_running;
    // Started with the first request that needs it, so a run without downloads has no thread.
    std::unique_ptr<CurlWorker> m_worker;
};

} // namespace vexo
