/*
 * Reads the shared transfer state for the game and flags it as cancelled when a handle lets go
 * early. An empty handle has no transfer, so each getter has a fallback; the fallback strings are
 * static because they are returned by reference.
 */
#include "platform/net/web_request.h"

#include "platform/net/web_transfer.h"

namespace vexo {

namespace {
const std::string& noRequestError() {
    static const std::string text = "no request";
    return text;
}
const std::string& emptyText() {
    static const std::string text;
    return text;
}
} // namespace

WebRequest::WebRequest(std::shared_ptr<WebTransfer> transfer) : m_transfer(std::move(transfer)) {}

WebRequest::~WebRequest() { cancel(); }

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        cancel();
        m_transfer = std::move(other.m_transfer);
    }
    return *this;
}

void WebRequest::cancel() {
    // Dropping the pointer alone would not stop a download, since WebRequests shares ownership. A
    // moved-from handle is null and skips this.
    if (m_transfer && !m_transfer->done)
        m_transfer->cancelled.store(true);
}

float WebRequest::progress() const { return m_transfer ? m_transfer->progress : 1.0f; }

bool WebRequest::isDone() const { return !m_transfer || m_transfer->done; }

const std::string& WebRequest::error() const { return m_transfer ? m_transfer->outcome.error() : noRequestError(); }

const std::string& WebRequest::text() const { return m_transfer ? m_transfer->text : emptyText(); }

const std::string& WebRequest::url() const { return m_transfer ? m_transfer->url : emptyText(); }

} // namespace vexo
