/*
 * Drives the video and interstitial ad services through whole requests, with an engine whose ad
 * switches decide how each one turns out. A test sets switches, calls the service, runs frames so
 * that pending answers can arrive, and then checks the callback, the overlay object and the record
 * of shown ads. Video has to be initialised before it can show, and an interstitial has to be
 * cached first. Reading the record empties it, so each check sees just the ads since the previous
 * one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/services/ad_overlay.h"
#include "platform/services/interstitial_network.h"
#include "platform/services/video_ads.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

// An engine whose stand-ins answer in the next frame.
struct QuickAds {
    Engine engine;
    // EXPECT is used because a fatal assertion returns from its function, which a constructor does
    // not allow.
    QuickAds() { EXPECT_TRUE(setAdSwitch(engine, "latency", "0")); }
    // A failed assertion here leaves only this helper; the calling test carries on.
    void set(const char* name, const char* value) { ASSERT_TRUE(setAdSwitch(engine, name, value)); }
    // Long enough for a shown ad to end and report.
    void runPastShow() { runFrames(engine, static_cast<int>(AdStage::kShowSeconds * 30) + 2); }
};

TEST(VideoAdsStandIn, PlacementsAreReadyOnlyOnceInitialisedAndWhileTheirSwitchIsOn) {
    QuickAds ads;
    VideoAds& video = ads.engine.service<VideoAds>();
    EXPECT_FALSE(video.isReady());
    EXPECT_FALSE(video.isReady(VideoAds::kRewardedPlacement));
    video.initialize("");
    EXPECT_FALSE(video.isInitialized()) << "an empty game id is refused";

    video.initialize("1234");
    EXPECT_TRUE(video.isInitialized());
    EXPECT_EQ(video.gameId(), "1234");
    EXPECT_TRUE(video.isReady());
    EXPECT_TRUE(video.isReady(VideoAds::kRewardedPlacement));
    // Being initialised is not enough: a placement name the service does not know stays unready.
    EXPECT_FALSE(video.isReady("someOtherPlacement"));
    // Switches are looked at on each query, so no new initialisation is needed. This one affects
    // the rewarded placement alone; the call without a name follows the interstitial switch.
    ads.set("video.rewarded", "off");
    EXPECT_FALSE(video.isReady(VideoAds::kRewardedPlacement));
    EXPECT_TRUE(video.isReady());
    ads.set("video.interstitial", "off");
    EXPECT_FALSE(video.isReady());
}

TEST(VideoAdsStandIn, AShownVideoEndsAsTheSwitchSaidWhenItStarted) {
    for (const auto& [text, expected] : {std::pair{"finished", VideoAdResult::Finished},
                                         std::pair{"skipped", VideoAdResult::Skipped},
                                         std::pair{"failed", VideoAdResult::Failed}}) {
        // A new engine for each outcome, so neither switches nor recorded ads carry over.
        QuickAds ads;
        VideoAds& video = ads.engine.service<VideoAds>();
        video.initialize("1234");
        ads.set("video.result", text);
        std::vector<VideoAdResult> results;
        video.show(VideoAds::kRewardedPlacement, [&](VideoAdResult r) { results.push_back(r); });
        // Changed while the video runs: were the switch read at the end, the skipped and failed
        // passes would report finished.
        ads.set("video.result", "finished");
        runFrames(ads.engine, 2);
        EXPECT_TRUE(results.empty()) << text << ": the video is still running";
        EXPECT_NE(ads.engine.find(TestAdOverlay::kObjectName), nullptr);
        ads.runPastShow();
        // Comparing the whole list also catches a callback that fires twice.
        EXPECT_EQ(results, std::vector<VideoAdResult>{expected}) << text;
        EXPECT_EQ(takeShownAds(ads.engine), (std::vector<ShownAd>{{"video", "rewardedVideo"}}));
    }
}

TEST(VideoAdsStandIn, APlacementThatIsNotReadyShowsNothingAndReportsFailed) {
    QuickAds ads;
    VideoAds& video = ads.engine.service<VideoAds>();
    // Left empty so that a callback that never came can be told from one that reported failure.
    std::optional<VideoAdResult> result;
    video.show(VideoAds::kRewardedPlacement, [&](VideoAdResult r) { result = r; });
    runFrames(ads.engine, 1);
    EXPECT_EQ(result, VideoAdResult::Failed);
    EXPECT_EQ(ads.engine.find(TestAdOverlay::kObjectName), nullptr);
    EXPECT_TRUE(takeShownAds(ads.engine).empty());
}

TEST(InterstitialNetworkStandIn, ACacheCompletesAfterTheLatencyAndAShowUsesItUp) {
    QuickAds ads;
    ads.set("latency", "0.5");
    InterstitialNetwork& network = ads.engine.service<InterstitialNetwork>();
    network.cacheInterstitial();
    EXPECT_EQ(network.cacheRequestCount(), 1);
    // At 30 frames a second, the rate runPastShow counts with, 0.5 s is 15 frames. 14 stop just
    // short, and the two more go just past, which leaves room for rounding.
    runFrames(ads.engine, 14);
    EXPECT_FALSE(network.hasInterstitial());
    runFrames(ads.engine, 2);
    EXPECT_TRUE(network.hasInterstitial());

    ads.set("network.cached", "off");
    EXPECT_FALSE(network.hasInterstitial()) << "the switch takes effect at once";
    network.showInterstitial();
    EXPECT_TRUE(takeShownAds(ads.engine).empty());
    // The switch only hid the cached ad: it is showable again with no further request.
    ads.set("network.cached", "on");

    network.showInterstitial();
    // The show is recorded within the call, so no frame has to run before this check.
    EXPECT_EQ(takeShownAds(ads.engine), (std::vector<ShownAd>{{"network", "default"}}));
    EXPECT_FALSE(network.hasInterstitial());
    EXPECT_EQ(network.cacheRequestCount(), 1) << "without automatic caching nothing is re-cached";
}

TEST(InterstitialNetworkStandIn, AutomaticCachingFetchesTheNextAfterAShow) {
    QuickAds ads;
    InterstitialNetwork& network = ads.engine.service<InterstitialNetwork>();
    network.setAutoCacheAds(true);
    network.cacheInterstitial();
    runFrames(ads.engine, 1);
    network.showInterstitial();
    // One request by hand and one made by the show itself, with no frame between them; the new ad
    // is then ready a frame later.
    EXPECT_EQ(network.cacheRequestCount(), 2);
    runFrames(ads.engine, 1);
    EXPECT_TRUE(network.hasInterstitial());
}

TEST(InterstitialNetworkStandIn, ACacheRequestWhileTheSwitchIsOffStaysEmpty) {
    QuickAds ads;
    ads.set("network.cached", "off");
    InterstitialNetwork& network = ads.engine.service<InterstitialNetwork>();
    network.cacheInterstitial();
    runFrames(ads.engine, 1);
    // Switching on afterwards does not revive a request that was answered while the switch was
    // off; a new one would be needed.
    ads.set("network.cached", "on");
    EXPECT_FALSE(network.hasInterstitial());
}

} // namespace
} // namespace vexo
