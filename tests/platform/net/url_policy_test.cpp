/*
 * Tests the rule that decides which URLs may be requested: https passes, plain http passes only
 * for a loopback host with the switch at Allow, and the other addresses listed give an error. A
 * table checks each verdict by a part of its message, a second test fixes the whole message for a
 * URL with a newline, and the last checks the classification of hosts by itself.
 */
#include "platform/net/url_policy.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

struct PolicyCase {
    const char* url;
    LoopbackHttp loopbackHttp;
    const char* errorPart; // nullptr when the address is allowed
};

TEST(WebUrlPolicy, AllowsHttpsAndOnlySwitchedOnLoopbackHttp) {
    const PolicyCase cases[] = {
        {"https://content.example.org/missions.json", LoopbackHttp::Refuse, nullptr},
        {"HTTPS://content.example.org/v.xml?x=1", LoopbackHttp::Refuse, nullptr},
        {"http://127.0.0.1:8080/a", LoopbackHttp::Allow, nullptr},
        {"http://127.255.3.4/a", LoopbackHttp::Allow, nullptr},
        {"http://localhost/a", LoopbackHttp::Allow, nullptr},
        {"http://LocalHost:99/a", LoopbackHttp::Allow, nullptr},
        {"http://[::1]:8080/a", LoopbackHttp::Allow, nullptr},
        {"http://127.0.0.1:8080/a", LoopbackHttp::Refuse, "development switch off"},
        {"http://[::1]/a", LoopbackHttp::Refuse, "development switch off"},
        {"http://content.example.org/a", LoopbackHttp::Allow, "https required"},
        {"http://128.0.0.1/a", LoopbackHttp::Allow, "https required"},
        {"http://10.0.0.1/a", LoopbackHttp::Allow, "https required"},
        {"http://localhost.example.org/a", LoopbackHttp::Allow, "https required"},
        {"http://127.0.0.1.example.org/a", LoopbackHttp::Allow, "https required"},
        // The host is what follows the "@", not what precedes it.
        {"http://127.0.0.1@example.org/a", LoopbackHttp::Allow, "https required"},
        {"http://[::ffff:8.8.8.8]/a", LoopbackHttp::Allow, "https required"},
        {"ftp://127.0.0.1/a", LoopbackHttp::Allow, "unsupported scheme"},
        {"file:///etc/passwd", LoopbackHttp::Allow, "unsupported scheme"},
        {"", LoopbackHttp::Allow, "malformed URL"},
        {"not a url", LoopbackHttp::Allow, "malformed URL"},
        {"content.example.org/missions.json", LoopbackHttp::Allow, "malformed URL"},
        {"https://", LoopbackHttp::Allow, "malformed URL"},
        {"https://exa mple.org/", LoopbackHttp::Allow, "malformed URL"},
        {"https://example.org/\r\nHost: evil", LoopbackHttp::Allow, "malformed URL"},
    };
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string error = checkUrlPolicy(c.url, c.loopbackHttp).error();
        if (c.errorPart)
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
    }
}

// Comparing the whole text, not a part of it, proves that no piece of the input reaches the
// message, where its newline could begin a second log line.
TEST(WebUrlPolicy, MalformedAddressIsNotEchoedWithControlBytes) {
    const std::string error = checkUrlPolicy("https://a/\nforged log line", LoopbackHttp::Allow).error();
    EXPECT_EQ(error, "malformed URL");
}

// The short form 127.1, the hex form and the trailing dot in "localhost." count as not loopback;
// only full dotted addresses, the plain name and spellings of ::1 are accepted.
TEST(WebUrlPolicy, LoopbackHostForms) {
    const std::pair<const char*, bool> hosts[] = {
        {"localhost", true}, {"127.0.0.1", true},  {"127.1.2.3", true},     {"[::1]", true},
        {"::1", true},       {"0:0:0:0:0:0:0:1", true}, {"127.1", false},   {"0x7f000001", false},
        {"::2", false},      {"126.0.0.1", false}, {"localhost.", false}, {"", false},
    };
    for (const auto& [host, loopback] : hosts) {
        SCOPED_TRACE(host);
        EXPECT_EQ(isLoopbackHost(host), loopback);
    }
}

} // namespace
} // namespace vexo
