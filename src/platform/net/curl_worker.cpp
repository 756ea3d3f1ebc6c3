/*
 * Runs web requests on one background thread that drives a curl multi handle. start() queues a
 * request under the mutex and wakes the thread; run() takes the queue, gives each request an
 * Active with its own easy handle, and lets curl advance them together. When a hop ends, judgeHop
 * either names a next address, for which aimAt prepares the same handle again, or settles the
 * request, and report publishes the outcome through the shared WebTransfer. Callers waiting in
 * waitUntil are woken after a pass in which something finished.
 */
#include "platform/net/curl_worker.h"

#include "platform/base/result.h"
#include "platform/net/web_transfer.h"

#include <curl/curl.h>

#include <map>
#include <utility>

namespace vexo {

namespace {

// How long the thread sleeps between looks at dropped handles when nothing wakes it.
constexpr long kIdlePollMs = 50;

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// One request in flight, across all its redirects. curl holds raw pointers to this object and its
// errorBuffer, so it lives on the heap and must not move while the easy handle is in use.
struct Active {
    std::shared_ptr<WebTransfer> transfer;
    LoopbackHttp loopbackHttp = LoopbackHttp::Refuse;
    std::unique_ptr<CURL, EasyCleanup> easy;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    int redirects = 0;
    std::chrono::steady_clock::time_point deadline;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// The body never grows past maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
// bytes held, a chunk of 3 exceeds the 2 left and is refused whole. This also bounds responses
// that announce no length.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& active = *static_cast<Active*>(user);
    const size_t bytes = size * count;
    if (bytes > active.maxBytes - active.body.size()) {
        // Tells judgeHop that the write error curl will now report was caused by the size limit.
        active.tooLarge = true;
        return 0; // any short count makes curl abort the transfer
    }
    active.body.append(data, bytes);
    return bytes;
}

// Called by curl on the worker thread. A total of 0 stands for a length not known yet, and a
// nonzero return makes curl abort, which is how a cancel reaches a running transfer.
int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& active = *static_cast<Active*>(user);
    active.transfer->expected.store(total > 0 ? static_cast<uint64_t>(total) : 0);
    active.transfer->received.store(now > 0 ? static_cast<uint64_t>(now) : 0);
    return active.transfer->cancelled.load() ? 1 : 0;
}

// Rounds down to whole milliseconds, so 0.9 ms left already counts as 0.
long millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<long>(left.count()) : 0;
}

std::unique_ptr<Active> makeActive(std::shared_ptr<WebTransfer> transfer, LoopbackHttp loopbackHttp,
                                   const WebLimits& limits) {
    auto active = std::make_unique<Active>();
    active->transfer = std::move(transfer);
    active->loopbackHttp = loopbackHttp;
    active->maxBytes = limits.maxResponseBytes;
    // Set once for the whole request, so redirects share one budget: with 10 s allowed, a first
    // hop of 4 s leaves about 6 s for the rest.
    active->deadline = std::chrono::steady_clock::now() + limits.totalTimeout;
    active->easy.reset(curl_easy_init());
    CURL* easy = active->easy.get();
    if (!easy)
        return nullptr;

    CURLcode rc = CURLE_OK;
    // Keeps the first failure and skips the options after it. curl_easy_setopt is variadic and
    // converts nothing, so each value must already have the type its option expects, hence the 1L
    // and the casts.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, active->transfer->url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed by hand so that every hop passes the address policy.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(active.get()));
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(active.get()));
    set(CURLOPT_ERRORBUFFER, active->errorBuffer);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxResponseBytes));
    // A proxy from the environment could never reach this machine's loopback.
    set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    set(CURLOPT_USERAGENT, "vexo");
    if (rc != CURLE_OK)
        return nullptr;
    return active;
}

// What one finished hop leads to: the address to go on to (empty when the transfer is
// done), or the request's error.
using HopOutcome = Result<std::string>;

// CURLOPT_FAILONERROR turns statuses from 400 up into CURLE_HTTP_RETURNED_ERROR, so past the
// switch only 3xx needs a closer look. A 304, having no redirect target, ends as "HTTP 304 without
// a location".
HopOutcome judgeHop(const Active& active, CURLcode code, const WebLimits& limits) {
    CURL* easy = active.easy.get();
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    switch (code) {
    case CURLE_OK:
        break;
    case CURLE_HTTP_RETURNED_ERROR:
        return Failure{"HTTP " + std::to_string(status)};
    case CURLE_FILESIZE_EXCEEDED:
        return Failure{"response too large"};
    case CURLE_WRITE_ERROR:
        if (active.tooLarge)
            return Failure{"response too large"};
        [[fallthrough]];
    default:
        return Failure{active.errorBuffer[0] != '\0' ? std::string(active.errorBuffer) : curl_easy_strerror(code)};
    }
    if (status < 300 || status >= 400)
        return std::string();
    char* location = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
        return Failure{"HTTP " + std::to_string(status) + " without a location"};
    // With maxRedirects at 3, three redirects are followed and the fourth is refused.
    if (active.redirects >= limits.maxRedirects)
        return Failure{"too many redirects"};
    // The string behind `location` belongs to the easy handle, so it is copied before the handle
    // is reused.
    std::string next(location);
    if (const Status allowed = checkUrlPolicy(next, active.loopbackHttp); !allowed)
        return Failure{"redirect refused: " + allowed.error()};
    return next;
}

// Points the handle at the next hop; on success the caller adds it to the multi handle
// again.
Status aimAt(Active& active, const std::string& url) {
    // curl's timeout counts each hop afresh, so it is lowered to what remains. Zero must not be
    // passed on, since curl reads it as no timeout at all.
    const long left = millisecondsUntil(active.deadline);
    if (left == 0)
        return Failure{"timed out while following a redirect"};
    ++active.redirects;
    // The redirect's own body and error text must not leak into the next hop's result or count
    // against its size limit.
    active.body.clear();
    active.errorBuffer[0] = '\0';
    active.transfer->received.store(0);
    active.transfer->expected.store(0);
    CURL* easy = active.easy.get();
    if (curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) != CURLE_OK ||
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, left) != CURLE_OK)
        return Failure{"could not follow the redirect"};
    return {};
}

// The result is written before `finished` is released, so a thread that sees the flag with an
// acquire load also sees the result. The body is handed over only on success.
void report(Active& active, const Status& outcome) {
    WebTransfer& transfer = *active.transfer;
    if (outcome)
        transfer.resultText = std::move(active.body);
    transfer.result = outcome;
    transfer.finished.store(true, std::memory_order_release);
}

} // namespace

void CurlWorker::MultiCleanup::operator()(void* multi) const { curl_multi_cleanup(multi); }

// The thread starts only when both curl setups succeed; otherwise start() returns false.
CurlWorker::CurlWorker(WebLimits limits) : m_limits(limits) {
    m_globalInit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!m_globalInit)
        return;
    m_multi.reset(curl_multi_init());
    if (m_multi)
        m_thread = std::thread([this] { run(); });
}

// The order matters: the thread must have ended before the multi handle goes, and that handle must
// go before curl's global cleanup, which is why it is reset by hand.
CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    if (m_thread.joinable()) {
        curl_multi_wakeup(m_multi.get());
        m_thread.join();
    }
    m_multi.reset();
    if (m_globalInit)
        curl_global_cleanup();
}

// True means only that the request was queued; later failures arrive in the transfer's result.
bool CurlWorker::start(std::shared_ptr<WebTransfer> transfer, LoopbackHttp loopbackHttp) {
    if (!m_thread.joinable())
        return false;
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back({std::move(transfer), loopbackHttp});
    }
    // A wake-up sent while the thread is not polling makes its next poll return at once, so the
    // request does not sit out the idle sleep.
    curl_multi_wakeup(m_multi.get());
    return true;
}

// `settled` runs with the mutex held, which start() and the worker also need, so it should be
// brief. Returns its last answer when the deadline passes.
bool CurlWorker::waitUntil(const std::function<bool()>& settled, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    return m_finished.wait_until(lock, deadline, settled);
}

void CurlWorker::wakeWaiters() {
    // `finished` is set outside the mutex; passing through it here means a waiter is
    // either before its check of `settled` or inside the wait, so the wake-up is not lost.
    { std::lock_guard lock(m_mutex); }
    m_finished.notify_all();
}

void CurlWorker::run() {
    CURLM* multi = m_multi.get();
    std::map<CURL*, std::unique_ptr<Active>> active;
    // A handle leaves the multi handle before erasing its Active destroys it.
    auto drop = [&](auto it) {
        curl_multi_remove_handle(multi, it->first);
        return active.erase(it);
    };

    for (;;) {
        std::vector<Pending> incoming;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                break;
            // Swapping keeps the lock short, so start() never waits on network work.
            incoming.swap(m_pending);
        }
        bool anyFinished = false;
        for (Pending& pending : incoming) {
            // makeActive takes over the pending pointer, so this copy is what the failure path
            // reports through.
            std::shared_ptr<WebTransfer> transfer = pending.transfer;
            std::unique_ptr<Active> started = makeActive(std::move(pending.transfer), pending.loopbackHttp, m_limits);
            if (!started || curl_multi_add_handle(multi, started->easy.get()) != CURLM_OK) {
                transfer->result = Failure{"could not start the transfer"};
                transfer->finished.store(true, std::memory_order_release);
                anyFinished = true;
                continue;
            }
            CURL* easy = started->easy.get();
            active.emplace(easy, std::move(started));
        }

        // Comes after the new requests are added, so one cancelled while still queued is dropped
        // before curl works on it.
        for (auto it = active.begin(); it != active.end();)
            it = it->second->transfer->cancelled.load() ? drop(it) : std::next(it);

        int running = 0;
        curl_multi_perform(multi, &running);

        // Messages die with curl_multi_remove_handle, so collect them all first.
        std::vector<std::pair<CURL*, CURLcode>> finished;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE)
                finished.emplace_back(message->easy_handle, message->data.result);
        }
        for (auto [easy, code] : finished) {
            auto it = active.find(easy);
            if (it == active.end())
                continue;
            Active& transfer = *it->second;
            // The handle must be out of the multi handle before it can be added again for another
            // hop; its status and redirect target stay readable.
            curl_multi_remove_handle(multi, easy);
            const HopOutcome hop = judgeHop(transfer, code, m_limits);
            Status outcome = hop ? Status() : Status(Failure{hop.error()});
            if (hop && !hop->empty()) {
                outcome = aimAt(transfer, *hop);
                // The Active stays in the map under the same handle, so the next hop is found by
                // the same key.
                if (outcome && curl_multi_add_handle(multi, easy) == CURLM_OK)
                    continue;
                if (outcome)
                    outcome = Failure{"could not follow the redirect"};
            }
            report(transfer, outcome);
            active.erase(it);
            anyFinished = true;
        }
        if (anyFinished)
            wakeWaiters();

        curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
    }

    // Detaches what is still running, so the destructor finds no easy handles left in the multi
    // handle.
    for (auto it = active.begin(); it != active.end();)
        it = drop(it);
    wakeWaiters();
}

} // namespace vexo
