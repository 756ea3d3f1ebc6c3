#pragma once
// The rewarded-video offer of the main menu and the top bar: a finished video pays 500
// cash and shows it in the reward window.
#include <cstdint>
#include <functional>

namespace vexo {

class Engine;

inline constexpr int32_t kVideoRewardCash = 500;

// Stores `onFinished` as the ads manager's pending callback and asks for a video (type 2,
// then type 1). True when a video started; otherwise the callback is cleared and
// "Video Not Available !!!" floats at the pointer.
bool offerRewardedVideo(Engine& engine, std::function<void(int32_t)> onFinished);

// What a finished video pays, the same for every offer of the menus.
void payRewardedVideo(Engine& engine);

} // namespace vexo
