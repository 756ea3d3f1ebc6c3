#pragma once
// The state of one GET, shared by the game's handle, the service and the worker thread.
// Each group of fields has one writer; the comments say which thread may touch it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/result.h"

namespace vexo {

struct WebTransfer {
    explicit WebTransfer(std::string address) : url(std::move(address)) {}

    const std::string url;
    // Main thread, when the request is made.
    const std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();

    // Worker writes, main thread reads in WebRequests::poll.
    std::atomic<uint64_t> received{0};
    std::atomic<uint64_t> expected{0}; // 0 while the size is unknown
    Status result;                     // written before `finished` is set; read after
    std::string resultText;
    std::atomic<bool> finished{false};

    // Main thread writes when the handle is dropped; the worker aborts the transfer.
    std::atomic<bool> cancelled{false};

    // Main thread only: what the game sees, updated by WebRequests::poll.
    float progress = 0.0f;
    bool done = false;
    Status outcome; // ok while running and after success
    std::string text;

    void markDone(Status finished) {
        progress = 1.0f;
        done = true;
        outcome = std::move(finished);
    }
};

} // namespace vexo
