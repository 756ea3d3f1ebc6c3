#pragma once
// A web server on 127.0.0.1 for download tests, and frame stepping that waits for it.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo::test {

class ContentServer {
public:
    ContentServer() {
        m_server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::this_thread::sleep_for(m_delay.load());
            std::lock_guard lock(m_mutex);
            ++m_hits[req.path];
            auto it = m_routes.find(req.path);
            if (it == m_routes.end()) {
                res.status = 404;
                return;
            }
            // The n-th request gets the n-th answer; the last one repeats.
            std::vector<Route>& turns = it->second;
            const Route& route = turns[std::min<size_t>(m_hits[req.path] - 1 - m_servedFrom[req.path], turns.size() - 1)];
            res.status = route.status;
            res.set_content(route.body, "text/plain");
        });
        // One request per connection, so stopping never waits out a kept-alive one.
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~ContentServer() {
        m_server.stop();
        m_thread.join();
    }
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    void serve(const std::string& path, std::string body, int status = 200) {
        serveInTurn(path, {std::move(body)}, status);
    }
    // Answers the requests from now on with `bodies` in turn, the last one repeating.
    void serveInTurn(const std::string& path, std::vector<std::string> bodies, int status = 200) {
        std::lock_guard lock(m_mutex);
        std::vector<Route> turns;
        for (std::string& body : bodies)
            turns.push_back({status, std::move(body)});
        m_routes[path] = std::move(turns);
        m_servedFrom[path] = m_hits[path];
    }
    // Every answer from now on comes after `delay`.
    void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    int hits(const std::string& path) {
        std::lock_guard lock(m_mutex);
        return m_hits[path];
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    struct Route {
        int status;
        std::string body;
    };
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<std::chrono::milliseconds> m_delay{std::chrono::milliseconds(0)};
    std::mutex m_mutex;
    std::map<std::string, std::vector<Route>> m_routes;
    std::map<std::string, int> m_hits;
    std::map<std::string, int> m_servedFrom; // hits before the current answers were set
};

// An address on 127.0.0.1 where nothing listens: a port the system handed out and took back.
inline std::string refusedUrl() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/missions.json";
}

// Steps 1/30 s frames until `done` holds; false when the cap runs out first. The pause
// between frames only lets the network thread get on; nothing depends on its length.
inline bool stepUntil(Engine& engine, const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        engine.step(1.0 / 30.0);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

} // namespace vexo::test
