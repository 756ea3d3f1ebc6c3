#pragma once
#include <chrono>
#include <cstddef>

namespace vexo {

// Bounds applied to every request.
struct WebLimits {
    std::chrono::milliseconds connectTimeout{5000};
    // Covers the whole request, redirects included.
    std::chrono::milliseconds totalTimeout{10000};
    // Above every size cap of the game's own readers, so they see what they refuse.
    std::size_t maxResponseBytes = 32 * 1024 * 1024;
    int maxRedirects = 3;
};

} // namespace vexo
