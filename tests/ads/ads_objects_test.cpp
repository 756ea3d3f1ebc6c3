/*
 * Loads scenes that each create the ads objects and checks that the first set stays alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/google_mobile_ads_implement.h"
#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "scenes/common/ads_objects.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

TEST(AdsObjects, EverySceneLoadMayCreateThemAndTheFirstSetStaysAlone) {
    Engine engine;
    ASSERT_TRUE(setAdSwitch(engine, "latency", "0"));
    engine.registerScene("Opening", [](Engine& e) { createAdsObjects(e); });
    engine.registerScene("Menu", [](Engine& e) {
        createAdsObjects(e);
        e.createObject("MenuCanvas");
    });
    engine.loadScene("Opening");
    runFrames(engine, 2);
    VexoAdsManager* manager = GameController::Instance(engine).adsManager.get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().getComponent<GoogleMobileAdsImplement>() != nullptr, true);

    // Sixty frames are 2 s at 30 a second, past the adapter's 1.5 s of start-up steps, so a copy
    // that started would have had time to load and log.
    for (int i = 0; i < 3; ++i) {
        engine.loadScene("Menu");
        runFrames(engine, 60);
        EXPECT_EQ(GameController::Instance(engine).adsManager.get(), manager);
        EXPECT_NE(engine.find("MenuCanvas"), nullptr);
    }
    EXPECT_EQ(engine.findObjectsOfType<VexoAdsManager>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<GoogleMobileAdsImplement>().size(), 1u);
    const auto& lines = engine.log().lines();
    // createAdsObjects ran four times, once for Opening and three times for Menu, yet one
    // interstitial load was reported.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "HandleInterstitialLoaded event received."), 1)
        << "a copy's adapter never starts";
    // The rewarded video object is shared within the engine, so a second adapter's handler would
    // make this 2.
    EXPECT_EQ(mobileads::RewardBasedVideoAd::instance(engine).onAdRewarded.size(), 1u);
}

} // namespace
} // namespace vexo
