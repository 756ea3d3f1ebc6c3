#pragma once
// Which addresses a web request may fetch: https anywhere; plain http only to a loopback
// host, and only when the development switch allows it.
#include <string>
#include <string_view>

namespace vexo {

enum class LoopbackHttp { Refuse, Allow };

// Empty when `url` may be fetched; otherwise a one-line reason fit for the request's error.
std::string urlPolicyError(std::string_view url, LoopbackHttp loopbackHttp);

// "localhost", 127.0.0.0/8 in dotted-quad form, or ::1 (with or without brackets).
bool isLoopbackHost(std::string_view host);

} // namespace vexo
