#include "platform/net/web_requests.h"

#include "platform/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vexo {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Safety net for a broken build only; no test depends on how quickly things happen.
constexpr auto kDeadline = std::chrono::seconds(30);
// Half of the /half body, whose full length is 2 * 500 = 1000 bytes, so the first half alone reads
// as progress 500 / 1000 = 0.5.
constexpr std::size_t kHalfBody = 500;

// Polls once per "frame", as the engine does, until `done` holds or the deadline passes.
template <typename Done>
bool pollUntil(WebRequests& requests, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    // The condition is tested before the first sleep and poll, so one that already holds returns
    // true without polling. After each poll it is tested again before the clock is looked at.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        requests.poll();
    }
    return true;
}

bool pollUntilDone(WebRequests& requests, const WebRequest& request) {
    return pollUntil(requests, [&] { return request.isDone(); });
}

// Waits without polling, for tests where the service is already destroyed or where a poll must not
// be what moves things on. The flag is atomic because a server thread sets it.
bool waitFor(const std::atomic<bool>& flag) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!flag.load()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Gives each test its own server, port, log and flags, so nothing set by one test carries over to
// the next.
class WebRequestsLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        m_server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        m_server.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // One byte over the cap: 256 * 1024 + 1 = 262145 bytes. set_content announces the length
        // in the header, so here the size is known before the body arrives.
        m_server.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(m_limits.maxResponseBytes + 1, 'x'), "text/plain");
        });
        // No length up front, so the cap has to catch the body as it streams in.
        m_server.Get("/big-chunked", [this](const httplib::Request&, httplib::Response& res) {
            // The count lives in the lambda, so each response starts from zero. Chunks are 65536
            // bytes: after four, sent is 262144, which equals the cap and is not yet over it, so a
            // fifth goes out (327680) and the next call ends the body.
            res.set_chunked_content_provider("text/plain", [this, sent = std::size_t{0}](size_t, httplib::DataSink& sink) mutable {
                if (sent > m_limits.maxResponseBytes) {
                    sink.done();
                    return true;
                }
                const std::string chunk(64 * 1024, 'y');
                sent += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Half the body, then the rest once the test releases it.
        m_server.Get("/half", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2 * kHalfBody, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
                // The provider is called again with the offset reached so far: 0 sends the 'a'
                // half, 500 goes on to the wait and the 'b' half.
                if (offset < kHalfBody)
                    return sink.write(std::string(kHalfBody, 'a').data(), kHalfBody);
                // Watching m_stopping as well lets the handler finish when a test ends before it
                // sets m_release; otherwise the join in TearDown would hang.
                while (!m_release.load() && !m_stopping.load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return sink.write(std::string(kHalfBody, 'b').data(), kHalfBody);
            });
        });
        // A trickle that never ends by itself; notes when the client goes away.
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                // The flag is set on teardown too, not just on a lost client, so it tells of a
                // hang-up only while the test body is still running. Returning false ends the
                // response.
                if (m_stopping.load() || !sink.is_writable() || !sink.write("x", 1)) {
                    m_slowClientGone = true;
                    return false;
                }
                // Set after a byte was written, so a test that sees it knows the request reached
                // the server and its body is under way.
                m_slowStarted = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return true;
            });
        });
        m_server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Leads from loopback to another host over plain http, which the development switch does
        // not cover. The request should be refused at the redirect, so that host need not exist.
        m_server.Get("/redirect-away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://content.example.org/hello");
        });
        m_server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });

        // The system picks a free port, so parallel test runs do not collide. Binding before the
        // thread starts means m_port is settled by the time url() reads it.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        // The server thread needs a moment to enter its loop. Waiting here keeps the test body,
        // and the stop() in TearDown, from running ahead of it.
        while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(m_server.is_running());
    }

    void TearDown() override {
        // Must come before stop() and the join: the /half and /slow handlers loop until they see
        // this flag, and the server thread waits for its handlers before it returns.
        m_stopping = true;
        m_server.stop();
        // GoogleTest runs TearDown even after a fatal failure in SetUp. If the bind failed there,
        // no thread was started and joining would throw.
        if (m_thread.joinable())
            m_thread.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // Requests a loopback service with the development switch on.
    std::unique_ptr<WebRequests> makeRequests(WebLimits limits = {}) {
        // Without an argument the service runs on the default limits, not on m_limits; a test that
        // needs the small cap has to pass it in.
        auto requests = std::make_unique<WebRequests>(limits);
        requests->setAllowLoopbackHttp(true);
        return requests;
    }

    // Static because it initialises a member while the fixture is still being built.
    static WebLimits smallCap() {
        WebLimits limits;
        limits.maxResponseBytes = 256 * 1024;
        return limits;
    }

    Log m_log;
    // A cap far under the default keeps the oversized bodies quick to send.
    WebLimits m_limits = smallCap();
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    // These four are shared between the test thread and the server's handler threads, hence
    // atomic. The test sets the first two, the handlers the last two.
    std::atomic<bool> m_release{false};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_slowStarted{false};
    std::atomic<bool> m_slowClientGone{false};
};

TEST_F(WebRequestsLoopback, GetDeliversBodiesOfParallelRequests) {
    auto requests = makeRequests();
    WebRequest first = requests->get(url("/hello"));
    WebRequest second = requests->get(url("/hello"));
    WebRequest redirected = requests->get(url("/redirect"));
    // Holds however fast the server answers, since no poll has run yet to bring the result in.
    EXPECT_FALSE(first.isDone());
    EXPECT_EQ(first.error(), "");
    EXPECT_EQ(first.text(), "");

    ASSERT_TRUE(pollUntil(*requests, [&] { return first.isDone() && second.isDone() && redirected.isDone(); }));
    for (const WebRequest* request : {&first, &second, &redirected}) {
        EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->text(), "hello world");
        EXPECT_EQ(request->progress(), 1.0f);
    }
    EXPECT_EQ(first.url(), url("/hello"));
    EXPECT_TRUE(m_log.takeLines().empty());
}

TEST_F(WebRequestsLoopback, ProgressMovesWithTheBodyAndHoldsBetweenPolls) {
    auto requests = makeRequests();
    WebRequest request = requests->get(url("/half"));
    // The server stops after 500 bytes until released, so progress cannot run past the half before
    // the checks below.
    ASSERT_TRUE(pollUntil(*requests, [&] { return request.progress() > 0.0f; }));
    // Half the body is in; the worker cannot change what the game sees until the next poll.
    EXPECT_FLOAT_EQ(request.progress(), 0.5f);
    EXPECT_FALSE(request.isDone());
    m_release = true;
    EXPECT_FLOAT_EQ(request.progress(), 0.5f);
    EXPECT_FALSE(request.isDone());

    float last = request.progress();
    ASSERT_TRUE(pollUntil(*requests, [&] {
        // Runs after each poll, so a single step backwards anywhere on the way to the end is
        // caught.
        EXPECT_GE(request.progress(), last);
        last = request.progress();
        return request.isDone();
    }));
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.text(), std::string(kHalfBody, 'a') + std::string(kHalfBody, 'b'));
    EXPECT_EQ(request.progress(), 1.0f);
}

TEST_F(WebRequestsLoopback, FailedTransfersReportTheirErrorAndLogItOnce) {
    struct Case {
        const char* path;
        const char* errorPart;
    };
    const Case cases[] = {
        {"/missing", "HTTP 404"},
        {"/broken", "HTTP 500"},
        {"/big", "response too large"},
        {"/big-chunked", "response too large"},
        {"/redirect-away", "redirect refused: plain http refused, https required"},
        {"/loop", "too many redirects"},
    };
    // The service gets the same limits the handlers size their bodies by. Under the default cap
    // the two oversized bodies would pass.
    auto requests = makeRequests(m_limits);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WebRequest request = requests->get(url(c.path));
        ASSERT_TRUE(pollUntilDone(*requests, request));
        EXPECT_THAT(request.error(), HasSubstr(c.errorPart));
        // Holds for /missing too, although its 404 response carries the body "not here".
        EXPECT_EQ(request.text(), "");
        EXPECT_EQ(request.progress(), 1.0f);
        // One more poll after the failure, to show that a finished request is not logged a second
        // time.
        requests->poll();
        const std::vector<std::string> lines = m_log.takeLines();
        // Fatal, because lines[0] is read next. Taking the lines also leaves the log empty for the
        // next case.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr("WebRequests :: GET " + url(c.path) + " failed: " + request.error()));
    }
}

TEST_F(WebRequestsLoopback, RefusedConnectionIsAnError) {
    // A socket bound but not listening refuses connections, and holds the port meanwhile.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Zeroed, so the port is 0 and bind() picks a free one; getsockname() then reads back which it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string deadUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/hello";

    auto requests = makeRequests();
    WebRequest request = requests->get(deadUrl);
    ASSERT_TRUE(pollUntilDone(*requests, request));
    ::close(fd);
    EXPECT_NE(request.error(), "");
    EXPECT_EQ(request.text(), "");
    EXPECT_THAT(m_log.takeLines(), ::testing::ElementsAre(HasSubstr("WebRequests :: GET " + deadUrl + " failed")));
}

TEST_F(WebRequestsLoopback, RefusedAddressesFailAtOnce) {
    struct Case {
        bool allowLoopbackHttp;
        bool offline;
        std::string address;
        const char* errorPart;
    };
    // The first and fifth rows use an address that succeeds in other tests, so the switches alone
    // cause the refusal. The last row is https, which shows that being offline stops an otherwise
    // acceptable address.
    const Case cases[] = {
        {false, false, url("/hello"), "development switch off"},
        {true, false, "http://content.example.org/missions.json", "https required"},
        {true, false, "gopher://127.0.0.1/", "unsupported scheme"},
        {true, false, "::not a url::", "malformed URL"},
        {true, true, url("/hello"), "network offline"},
        {true, true, "https://content.example.org/missions.json", "network offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        WebRequests requests;
        requests.setAllowLoopbackHttp(c.allowLoopbackHttp);
        requests.setOffline(c.offline);
        const WebRequest request = requests.get(c.address);
        // No poll has run: a refusal is settled inside get(), unlike a transfer that fails on the
        // network.
        EXPECT_TRUE(request.isDone());
        EXPECT_THAT(request.error(), HasSubstr(c.errorPart));
        EXPECT_EQ(request.text(), "");
        EXPECT_EQ(request.progress(), 1.0f);
        EXPECT_THAT(m_log.takeLines(), ::testing::ElementsAre(HasSubstr(c.errorPart)));
    }
}

TEST_F(WebRequestsLoopback, OfflineSwitchTurnsBackOn) {
    auto requests = makeRequests();
    requests->setOffline(true);
    EXPECT_EQ(requests->get(url("/hello")).error(), "network offline");
    requests->setOffline(false);
    WebRequest request = requests->get(url("/hello"));
    ASSERT_TRUE(pollUntilDone(*requests, request));
    EXPECT_EQ(request.text(), "hello world");
}

TEST_F(WebRequestsLoopback, DroppedHandleCancelsTheTransfer) {
    auto requests = makeRequests();
    {
        // The inner scope matters: the handle is destroyed at its closing brace, and that is what
        // cancels the transfer.
        WebRequest request = requests->get(url("/slow"));
        ASSERT_TRUE(pollUntil(*requests, [&] { return m_slowStarted.load(); }));
    }
    // The server sees the client hang up long before the transfer's time-out.
    ASSERT_TRUE(pollUntil(*requests, [&] { return m_slowClientGone.load(); }));
    WebRequest after = requests->get(url("/hello"));
    ASSERT_TRUE(pollUntilDone(*requests, after));
    EXPECT_EQ(after.text(), "hello world");
    // A cancelled transfer is not a failure, so it leaves no line in the log.
    EXPECT_TRUE(m_log.takeLines().empty());
}

TEST_F(WebRequestsLoopback, ServiceDestroyedMidTransferLeavesHandlesDone) {
    auto requests = makeRequests();
    WebRequest request = requests->get(url("/slow"));
    ASSERT_TRUE(pollUntil(*requests, [&] { return m_slowStarted.load(); }));
    requests.reset();
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "request aborted");
    // No service is left to poll, so this waits on the flag alone.
    EXPECT_TRUE(waitFor(m_slowClientGone));
}

TEST_F(WebRequestsLoopback, OverallTimeOutEndsAStalledTransfer) {
    WebLimits limits;
    // The server sends a byte about every 5 ms, so the connection is never idle for long; the
    // limit on the whole transfer has to end it.
    limits.totalTimeout = std::chrono::milliseconds(200);
    auto requests = makeRequests(limits);
    WebRequest request = requests->get(url("/slow"));
    ASSERT_TRUE(pollUntilDone(*requests, request));
    EXPECT_THAT(request.error(), HasSubstr("timed out"));
}

TEST_F(WebRequestsLoopback, AFrameWaitEndsThePollWithEveryRequestSettled) {
    WebLimits limits;
    limits.totalTimeout = std::chrono::milliseconds(300);
    auto requests = makeRequests(limits);
    requests->setFrameWait(FrameWait::UntilSettled);
    WebRequest hello = requests->get(url("/hello"));
    WebRequest broken = requests->get(url("/broken"));
    WebRequest stalled = requests->get(url("/slow"));
    m_log.takeLines();
    // A single poll has to settle all three. The /slow request would run on without end, so its
    // 300 ms limit is what bounds the wait.
    requests->poll();
    EXPECT_TRUE(hello.isDone());
    EXPECT_EQ(hello.text(), "hello world");
    EXPECT_EQ(broken.error(), "HTTP 500");
    EXPECT_TRUE(stalled.isDone());
    EXPECT_THAT(stalled.error(), HasSubstr("timed out"));
    // Looks for one line among several, because the two failed requests are logged as well.
    EXPECT_THAT(m_log.takeLines(), Contains(::testing::StartsWith("WebRequests :: the frame waited ")));
    // With nothing in flight a poll neither waits nor says so.
    requests->poll();
    EXPECT_THAT(m_log.takeLines(), Not(Contains(HasSubstr("waited"))));
}

TEST_F(WebRequestsLoopback, InFlightListsTheRunningRequestsOnly) {
    auto requests = makeRequests();
    WebRequest slow = requests->get(url("/slow"));
    WebRequest refused = requests->get("ftp://127.0.0.1/x");
    // Checked before any poll: the running request is listed at once, and the refused one is
    // absent because it was settled in get().
    EXPECT_EQ(requests->inFlight(), std::vector<std::string>{url("/slow")});
    ASSERT_TRUE(waitFor(m_slowStarted));
    // Assigning an empty handle drops the old one, which cancels its transfer and takes it off the
    // list without a poll.
    slow = WebRequest();
    EXPECT_TRUE(requests->inFlight().empty());
}

// Needs no server: an offline service settles the request in get(), so nothing goes out to the
// network.
TEST(WebRequestHandle, EmptyAndMovedFromHandlesReadAsFailed) {
    WebRequest empty;
    EXPECT_TRUE(empty.isDone());
    EXPECT_EQ(empty.error(), "no request");
    EXPECT_EQ(empty.text(), "");

    Log log;
    WebRequests requests;
    requests.setOffline(true);
    WebRequest offline = requests.get("https://content.example.org/");
    WebRequest moved = std::move(offline);
    EXPECT_EQ(moved.error(), "network offline");
    EXPECT_EQ(offline.error(), "no request"); // NOLINT(bugprone-use-after-move): reading a moved-from handle is allowed
}

} // namespace
} // namespace vexo
