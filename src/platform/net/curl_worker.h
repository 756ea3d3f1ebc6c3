#pragma once
// The thread that runs every transfer through one curl multi handle. Only this thread
// touches curl handles; the rest of the program talks to it through WebTransfer.
#include "platform/net/url_policy.h"
#include "platform/net/web_limits.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vexo {

struct WebTransfer;

class CurlWorker {
public:
    explicit CurlWorker(WebLimits limits);
    // Aborts whatever is in flight and joins the thread.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // The URL has already passed the policy; each redirect is checked against it again.
    // False when curl could not be set up, and the transfer is not started.
    [[nodiscard]] bool start(std::shared_ptr<WebTransfer> transfer, LoopbackHttp loopbackHttp);

    // Blocks the calling thread until `settled` holds or `deadline` passes; the worker
    // wakes it each time transfers finish. False when the deadline came first.
    bool waitUntil(const std::function<bool()>& settled, std::chrono::steady_clock::time_point deadline);

private:
    struct Pending {
        std::shared_ptr<WebTransfer> transfer;
        LoopbackHttp loopbackHttp;
    };
    // CURLM is a typedef of void in curl's headers, which keeps curl out of this one.
    struct MultiCleanup {
        void operator()(void* multi) const;
    };

    void run();
    void wakeWaiters();

    const WebLimits m_limits;
    bool m_globalInit = false;
    std::unique_ptr<void, MultiCleanup> m_multi;
    std::mutex m_mutex;
    std::vector<Pending> m_pending; // guarded by m_mutex
    bool m_stop = false;            // guarded by m_mutex
    std::condition_variable m_finished;
    std::thread m_thread;
};

} // namespace vexo
