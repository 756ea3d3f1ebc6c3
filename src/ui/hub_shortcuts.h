#pragma once
// The hub calls every screen makes, each skipped when its manager is absent.
#include <string_view>

namespace vexo {

// The interface click of the sound controller.
void playButtonClick();
// An interstitial for `screenName` from the ads manager.
void requestInterstitial(std::string_view screenName);

} // namespace vexo
