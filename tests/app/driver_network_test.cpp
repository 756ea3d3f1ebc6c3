// Downloads seen through the real vexo process: a headless frame waits for the requests in
// flight, so a script sees each result on a fixed frame whatever the wall clock does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "data/support/content_server.h"
#include "support/run_vexo.h"

namespace vexo {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using test::ContentServer;
using test::runVexo;
using test::TempFolder;

// The version is text here but is read back as `float 3` once it is adopted, which is how the
// tests tell this copy from having none.
constexpr const char* kFetched =
    R"({"Version": "3", "Mission1": {"MissionBonusPoints": 777, "Stages": [{"stageBriefings": "x"}]}})";

// Each setting is an option followed by NAME=VALUE. The loopback setting goes with the address
// because the test servers speak plain http on this machine. Extra arguments come last.
std::vector<std::string> splashArgs(const std::string& url, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--setting", "GameMetaUrl=" + url, "--setting", "allowLoopbackHttp=true"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// `frames 1` and then `probe`, `count` times over.
std::string frameByFrame(int count, const std::string& probe) {
    std::string script;
    for (int i = 0; i < count; ++i)
        script += "frames 1\n" + probe + "\n";
    return script;
}

// The answers without the log lines that carry wall-clock figures.
std::string withoutWallTimes(const std::string& out) {
    // Wall times differ from run to run, so these lines must go before two runs can be compared.
    // Each kept line gets its newline back, since getline removes it.
    std::istringstream in(out);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.find("of wall time") == std::string::npos)
            kept += line + "\n";
    return kept;
}

// A loopback port that takes connections and never answers them.
class SilentServer {
public:
    // The zeroed address leaves the port at 0, which makes the system choose a free one, and
    // getsockname then reads back which. Nothing calls accept: the system completes the handshake
    // for connections waiting in the queue, so a client connects, sends its request and hears
    // nothing.
    SilentServer() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_fd, 8);
        // getsockname reads this as the size of the buffer and overwrites it with the size of the
        // address, so it must be set before the call.
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(m_fd); }
    // The destructor closes the descriptor, so a copy would close it a second time, perhaps after
    // the number had been given to another file.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/m.json"; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// The default start scene makes the request. One second of game time must be enough to store the
// fetched version and reach MainMenu.
TEST(HeadlessDriverNetwork, AHigherVersionIsAdoptedWithinOneSecondOfGameTime) {
    TempFolder dir("net-adopt");
    ContentServer server;
    server.serve("/m.json", kFetched);
    const auto run = runVexo(dir.path(), "wait 1\nget MissionVersion\nscene\n", splashArgs(server.url("/m.json")));
    EXPECT_EQ(run.out, "ok\nMissionVersion = float 3\nscene MainMenu\n");
    EXPECT_EQ(run.status, 0);
}

// Whatever way the request fails, the outcome must be the same: the failure is logged, no version
// is stored, and the game still goes on to its menu.
TEST(HeadlessDriverNetwork, AFailedFetchEndsInTheBuiltInCopyAndTheMenus) {
    struct Case {
        const char* name;
        std::string url;
        const char* error;
    };
    // It is made before the loop so that its port stays open while the last case runs.
    SilentServer silent;
    // "onnect" matches the word with a capital or a small first letter.
    const Case cases[] = {
        {"refused", test::refusedUrl(), "onnect"},
        {"refused over https", "https://127.0.0.1:9/x.json", "onnect"},
        // A short time-out of the whole request keeps this case quick in wall time.
        {"never answers", silent.url(), "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir("net-fail");
        // The log is read after four frames, when the request must already have failed. `wait 12`
        // then gives the game time to reach the menu, and its "ok" is the one expected before the
        // scene.
        const auto run = runVexo(dir.path(), "frames 4\nlog\nwait 12\nscene\nget MissionVersion\n",
                                 splashArgs(c.url, {"--setting", "webRequestTimeout=1"}));
        EXPECT_THAT(run.out, HasSubstr("failed: "));
        EXPECT_THAT(run.out, HasSubstr(c.error));
        EXPECT_THAT(run.out, HasSubstr("log:  not exists\n"));
        EXPECT_THAT(run.out, HasSubstr("ok\nscene MainMenuNew\nMissionVersion absent\n"));
    }
}

// The two-second delay is real time, far longer than twelve headless frames take by themselves. If
// frames did not wait for the request, the frame on which the scene changes would depend on the
// speed of the machine.
TEST(HeadlessDriverNetwork, ASlowBodyArrivesOnTheSameFrameInEveryRun) {
    ContentServer server;
    server.serve("/m.json", kFetched);
    server.setDelay(std::chrono::seconds(2));
    const std::string script = frameByFrame(12, "scene");
    std::string outs[2];
    // A new folder for each run keeps the version stored by the first from changing the second.
    // The hit count of 2 then shows that each run made its own single request.
    for (std::string& out : outs) {
        TempFolder dir("net-slow");
        out = runVexo(dir.path(), script, splashArgs(server.url("/m.json"))).out;
    }
    EXPECT_EQ(outs[0], outs[1]);
    EXPECT_THAT(outs[0], HasSubstr("scene MainMenu\n"));
    EXPECT_EQ(server.hits("/m.json"), 2);
}

// The same check for the StartUp scene, which takes a folder address and asks for levels.xml below
// it. The log is read after each of four frames, so a line that moved to another frame would make
// the outputs differ.
TEST(HeadlessDriverNetwork, TheUpdaterSeesASlowBodyOnTheSameFrameInEveryRun) {
    ContentServer server;
    server.serve("/content/levels.xml", kFetched);
    server.setDelay(std::chrono::seconds(2));
    const std::string script = frameByFrame(4, "log") + "text Progress\n";
    std::string outs[2];
    for (std::string& out : outs) {
        TempFolder dir("net-updater");
        out = withoutWallTimes(runVexo(dir.path(), script,
                                       {"--scene", "StartUp", "--setting", "ContentUpdateUrl=" + server.url("/content/"),
                                        "--setting", "allowLoopbackHttp=true"})
                                   .out);
    }
    EXPECT_EQ(outs[0], outs[1]);
    // Equal outputs would also come from two runs that failed alike, so the download itself is
    // checked here.
    EXPECT_THAT(outs[0], HasSubstr("log: vdfv {"));
    EXPECT_THAT(outs[0], Not(HasSubstr("failed")));
}

TEST(HeadlessDriverNetwork, NetListsTheRequestsInFlightAndTheLogSaysHowLongAFrameWaited) {
    TempFolder dir("net-list");
    ContentServer server;
    server.serve("/m.json", kFetched);
    // Slow enough that the second frame still finds the request running and has to wait.
    server.setDelay(std::chrono::milliseconds(300));
    const std::string url = server.url("/m.json");
    const auto run = runVexo(dir.path(), "net\nframes 1\nnet\nlog\nframes 1\nnet\nlog\n", splashArgs(url));
    // The first `net` answers a bare "ok" because no request exists before the first frame. After
    // that frame the second one lists the address and then "ok".
    EXPECT_THAT(run.out, ::testing::StartsWith("ok\nok\nrequest " + url + "\nok\n"));
    // The two "ok" lines answer the second `frames 1` and the `net` after it, which has nothing
    // left to list. Other log lines may come before the one about the wait, and its seconds are
    // matched only by shape because they vary.
    EXPECT_THAT(run.out, ::testing::ContainsRegex("\nok\nok\n(log: .*\n)*log: WebRequests :: the frame waited "
                                                  "[0-9.]+ s of wall time on the network\n"));
    EXPECT_EQ(run.status, 0);
}

} // namespace
} // namespace vexo
