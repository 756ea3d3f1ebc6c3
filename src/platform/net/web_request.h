#pragma once
// A handle to one HTTP GET made by WebRequests. It is read by the game on the main
// thread; its values change only inside WebRequests::poll, once per frame, so they hold
// still for the rest of the frame. Dropping the handle before the request is done
// cancels the transfer.
#include <memory>
#include <string>

namespace vexo {

struct WebTransfer;

class WebRequest {
public:
    // An empty handle: done, with the error "no request".
    WebRequest() = default;
    ~WebRequest();
    WebRequest(WebRequest&& other) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Download progress from 0 to 1; 0 while the size is unknown, 1 once done.
    float progress() const;
    bool isDone() const;
    // Empty while running and after success.
    const std::string& error() const;
    // The response body; empty unless done without error.
    const std::string& text() const;
    const std::string& url() const;

private:
    friend class WebRequests;
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer);
    void cancel();

    std::shared_ptr<WebTransfer> m_transfer;
};

} // namespace vexo
