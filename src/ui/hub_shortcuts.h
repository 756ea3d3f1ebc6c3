#pragma once
// The hub calls every screen makes, each skipped when its manager is absent.
#include <string_view>

#include "platform/engine/engine.h"

namespace vexo {

// The interface click of the sound controller.
void playButtonClick(Engine& engine);
// An interstitial for `screenName` from the ads manager.
void requestInterstitial(Engine& engine, std::string_view screenName);

} // namespace vexo
