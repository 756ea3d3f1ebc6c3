/*
 * Judges an address by parsing it with curl's URL API and applying the scheme and host rules to
 * the parsed parts. checkUrlPolicy goes from raw bytes to parse, scheme and host, and leaves the
 * loopback exception for plain http to the end. The parts curl allocates are held by owning
 * pointers, so an early return frees them. No state is kept between calls.
 */
#include "platform/net/url_policy.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <memory>

namespace vexo {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

CurlText urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return nullptr;
    return CurlText(text);
}

// Folds ASCII letters only, so the answer does not depend on the locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

bool isLoopbackHost(std::string_view host) {
    if (equalsIgnoringCase(host, "localhost"))
        return true;
    // curl reports an IPv6 host in brackets, but inet_pton takes the bare address: "[::1]" becomes
    // "::1".
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

Status checkUrlPolicy(std::string_view url, LoopbackHttp loopbackHttp) {
    // Control bytes and spaces are refused before the address is echoed into any message.
    if (url.empty() || std::ranges::any_of(url, [](char c) {
            // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a
            // control byte without this cast.
            const auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7f;
        }))
        return Failure{"malformed URL"};

    const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed)
        return Failure{"out of memory"};
    const std::string text(url);
    // With no flags set, curl rejects an address that lacks a scheme instead of guessing one.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return Failure{"malformed URL: " + text};
    const CurlText scheme = urlPart(parsed.get(), CURLUPART_SCHEME);
    if (!scheme)
        return Failure{"malformed URL: " + text};
    const std::string_view schemeText(scheme.get());
    if (schemeText != "http" && schemeText != "https")
        return Failure{"unsupported scheme " + std::string(schemeText) + ": " + text};
    const CurlText host = urlPart(parsed.get(), CURLUPART_HOST);
    if (!host || *host.get() == '\0')
        return Failure{"malformed URL: " + text};
    if (schemeText == "https")
        return {};
    if (!isLoopbackHost(host.get()))
        return Failure{"plain http refused, https required: " + text};
    if (loopbackHttp != LoopbackHttp::Allow)
        return Failure{"plain http to loopback refused (development switch off): " + text};
    return {};
}

} // namespace vexo
