/*
 * Admits GETs, hands them to a worker created on demand, and carries the results back to the
 * handles. get() either returns a request that has already failed or adds it to m_running, and
 * poll() takes it out once it is cancelled or finished. The worker reports through fields of the
 * shared transfer, which poll() copies or moves into the ones the handles read.
 */
#include "platform/net/web_requests.h"

#include "platform/base/log.h"
#include "platform/net/curl_worker.h"
#include "platform/net/url_policy.h"
#include "platform/net/web_transfer.h"

#include <algorithm>
#include <cstdio>

namespace vexo {

namespace {

void logFailure(const WebTransfer& transfer) {
    // The address is outside input: keep control bytes out of the log.
    std::string url = transfer.url;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and pass the <
    // 0x20 test, turning UTF-8 into question marks.
    std::ranges::replace_if(url, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, '?');
    Debug::logWarning("WebRequests :: GET " + url + " failed: " + transfer.outcome.error());
}

} // namespace

WebRequests::WebRequests(WebLimits limits) : m_limits(limits) {}

WebRequests::~WebRequests() {
    // The worker goes first, so its thread has ended before the transfers are settled below. With
    // m_worker null, settle() returns at once, so poll() does not wait here even under
    // FrameWait::UntilSettled.
    m_worker.reset();
    // Results that came in before the worker stopped still count.
    poll();
    for (const auto& transfer : m_running)
        transfer->markDone(Failure{"request aborted"});
}

WebRequest WebRequests::get(std::string_view url) {
    auto transfer = std::make_shared<WebTransfer>(std::string(url));
    const LoopbackHttp loopbackHttp = m_allowLoopbackHttp ? LoopbackHttp::Allow : LoopbackHttp::Refuse;
    Status admitted = m_offline ? Status(Failure{"network offline"}) : checkUrlPolicy(url, loopbackHttp);
    if (admitted) {
        if (!m_worker)
            m_worker = std::make_unique<CurlWorker>(m_limits);
        if (!m_worker->start(transfer, loopbackHttp))
            admitted = Failure{"network unavailable"};
    }
    // A refused request never enters m_running, so poll() does not see it and its failure is
    // logged just this once.
    if (!admitted) {
        transfer->markDone(std::move(admitted));
        logFailure(*transfer);
        return WebRequest(std::move(transfer));
    }
    m_running.push_back(transfer);
    return WebRequest(std::move(transfer));
}

std::vector<std::string> WebRequests::inFlight() const {
    std::vector<std::string> urls;
    for (const auto& transfer : m_running)
        if (!transfer->cancelled.load() && !transfer->done)
            urls.push_back(transfer->url);
    return urls;
}

void WebRequests::settle() {
    auto waitsFor = [](const std::shared_ptr<WebTransfer>& transfer) {
        return !transfer->cancelled.load() && !transfer->finished.load(std::memory_order_acquire);
    };
    if (!m_worker || std::ranges::none_of(m_running, waitsFor))
        return;
    auto latest = std::chrono::steady_clock::time_point::min();
    for (const auto& transfer : m_running)
        latest = std::max(latest, transfer->startedAt);
    // The newest request sets the deadline: with a 10 s time-out and 2 s of grace, one started at
    // 3 s lets the wait run until 15 s.
    const auto deadline = latest + m_limits.totalTimeout + kSettleGrace;
    const auto before = std::chrono::steady_clock::now();
    const bool settled =
        m_worker->waitUntil([&] { return std::ranges::none_of(m_running, waitsFor); }, deadline);
    const auto waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", waited);
    Debug::log(std::string("WebRequests :: the frame waited ") + seconds + " s of wall time on the network");
    if (!settled)
        Debug::logWarning("WebRequests :: requests still running past their time-out; the frame goes on");
}

void WebRequests::poll() {
    if (m_frameWait == FrameWait::UntilSettled)
        settle();
    std::erase_if(m_running, [](const std::shared_ptr<WebTransfer>& transfer) {
        // Tested before finished, so a dropped request leaves without a log line even when its
        // result has arrived.
        if (transfer->cancelled.load())
            return true;
        if (transfer->finished.load(std::memory_order_acquire)) {
            transfer->markDone(std::move(transfer->result));
            if (transfer->outcome)
                transfer->text = std::move(transfer->resultText);
            else
                logFailure(*transfer);
            return true;
        }
        const uint64_t expected = transfer->expected.load();
        const uint64_t received = transfer->received.load();
        if (expected > 0) {
            // If 50 of 100 bytes gave 0.5 and a redirect then reports 10 of 100, this is 0.1 and
            // progress stays at 0.5.
            const float fraction = std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected));
            // A redirect starts the count again; the bar never goes back.
            transfer->progress = std::max(transfer->progress, fraction);
        }
        return false;
    });
}

} // namespace vexo
