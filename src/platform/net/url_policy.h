#pragma once
// Which addresses a web request may fetch: https anywhere; plain http only to a loopback
// host, and only when the development switch allows it.
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace vexo {

enum class LoopbackHttp { Refuse, Allow };

// Whether `url` may be fetched; a refusal carries a one-line reason fit for the request's
// error.
Status checkUrlPolicy(std::string_view url, LoopbackHttp loopbackHttp);

// "localhost", 127.0.0.0/8 in dotted-quad form, or ::1 (with or without brackets).
bool isLoopbackHost(std::string_view host);

} // namespace vexo
