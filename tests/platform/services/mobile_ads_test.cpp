#include <gtest/gtest.h>

#include "platform/services/ad_overlay.h"
#include "platform/services/mobile_ads_banner.h"
#include "platform/services/mobile_ads_interstitial.h"
#include "platform/services/mobile_ads_load.h"
#include "platform/services/mobile_ads_rewarded.h"
#include "support/recorder.h"

namespace vexo::mobileads {
namespace {

using test::runFrames;

// Well formed, so a load with it can fail only through the fill switch.
constexpr const char* kUnit = "ca-app-pub-1111111111111111/2222222222";

// One engine with its own event list for each test or round, so no switch or event carries over.
// Latency is set to 0, which lets a load finish within the next frame.
struct MobileAds {
    Engine engine;
    std::vector<std::string> events;
    MobileAds() { EXPECT_TRUE(setAdSwitch(engine, "latency", "0")); }
    void set(const char* name, const char* value) { ASSERT_TRUE(setAdSwitch(engine, name, value)); }
    std::function<void()> note(std::string what) {
        // The handler keeps a pointer to this object, so it must stay in place and outlive the
        // ads; the tests declare it before them.
        return [this, what] { events.push_back(what); };
    }
    std::function<void(std::string)> noteMessage(std::string what) {
        return [this, what](const std::string& m) { events.push_back(what + ": " + m); };
    }
    // Counts 30 frames to a second. The cast drops any fraction and the two extra frames make up
    // for it: a show of 1.5 seconds would run 45 + 2 = 47 frames.
    void runPastShow() { runFrames(engine, static_cast<int>(AdStage::kShowSeconds * 30) + 2); }
};

TEST(MobileAdsUnitId, OnlyThePublisherSlashUnitFormIsValid) {
    for (const char* good : {kUnit, "ca-app-pub-1/2"})
        EXPECT_TRUE(isValidAdUnitId(good)) << good;
    // Fails on missing digits on either side of the slash, a letter among them, a second slash and
    // another prefix.
    for (const char* bad : {"", "ca-app-pub-", "ca-app-pub-123", "ca-app-pub-123/", "ca-app-pub-/123",
                            "ca-app-pub-12a/34", "ca-app-pub-12/34/56", "xx-app-pub-12/34"})
        EXPECT_FALSE(isValidAdUnitId(bad)) << bad;
}

TEST(MobileAdsInterstitialStandIn, LoadsSucceedOrFailWithTheSdkMessage) {
    struct Case {
        const char* unit;
        const char* fill;
        std::vector<std::string> events;
        bool loaded;
    };
    // The last case keeps fill on, so its failure can come only from the unit id.
    const Case cases[] = {
        {kUnit, "on", {"loaded"}, true},
        {kUnit, "off", {"failed: No fill"}, false},
        {"not-a-unit", "on", {"failed: Invalid ad unit id"}, false},
    };
    for (const Case& c : cases) {
        MobileAds ads;
        ads.set("mobile.fill", c.fill);
        InterstitialAd ad(ads.engine, c.unit);
        ad.onAdLoaded.connect(ads.note("loaded"));
        ad.onAdFailedToLoad.connect(ads.noteMessage("failed"));
        ad.loadAd(AdRequest::Builder().build());
        // Even at latency 0 nothing is raised inside loadAd, so a caller may still connect
        // handlers right after it.
        EXPECT_TRUE(ads.events.empty());
        runFrames(ads.engine, 1);
        EXPECT_EQ(ads.events, c.events) << c.unit << " fill " << c.fill;
        EXPECT_EQ(ad.isLoaded(), c.loaded);
    }
}

TEST(MobileAdsInterstitialStandIn, AShowOpensThenClosesAndUsesTheAdUp) {
    MobileAds ads;
    InterstitialAd ad(ads.engine, kUnit);
    ad.onAdOpening.connect(ads.note("opening"));
    ad.onAdClosed.connect(ads.note("closed"));
    ad.show();
    runFrames(ads.engine, 1);
    EXPECT_TRUE(ads.events.empty()) << "not loaded: nothing";
    ad.loadAd(AdRequest::Builder().build());
    runFrames(ads.engine, 1);
    ad.show();
    // The ad is used up by the call itself, a frame before the opening event; another show needs
    // another load.
    EXPECT_FALSE(ad.isLoaded());
    runFrames(ads.engine, 1);
    EXPECT_EQ(ads.events, (std::vector<std::string>{"opening"}));
    ads.runPastShow();
    EXPECT_EQ(ads.events, (std::vector<std::string>{"opening", "closed"}));
    // One entry for two calls of show: the one made before loading is not recorded.
    EXPECT_EQ(takeShownAds(ads.engine), (std::vector<ShownAd>{{"mobile", "interstitial"}}));
}

TEST(MobileAdsInterstitialStandIn, AnAdDestroyedWithALoadUnderWayHearsNothing) {
    MobileAds ads;
    auto ad = std::make_unique<InterstitialAd>(ads.engine, kUnit);
    ad->onAdLoaded.connect(ads.note("loaded"));
    ad->loadAd(AdRequest::Builder().build());
    ad.reset();
    // Runs past the frame in which the load would have been answered, so a callback still held for
    // the destroyed ad would show up here.
    runFrames(ads.engine, 2);
    EXPECT_TRUE(ads.events.empty());
}

TEST(MobileAdsRewardedStandIn, AShownVideoRaisesItsEventsInOrderAndRewardsWhileTheSwitchIsOn) {
    for (const char* reward : {"on", "off"}) {
        MobileAds ads;
        ads.set("mobile.reward", reward);
        RewardBasedVideoAd& video = RewardBasedVideoAd::instance(ads.engine);
        EXPECT_EQ(&video, &RewardBasedVideoAd::instance(ads.engine)) << "one shared object";
        video.onAdLoaded.connect(ads.note("loaded"));
        video.onAdOpening.connect(ads.note("opening"));
        video.onAdStarted.connect(ads.note("started"));
        video.onAdRewarded.connect([&](const Reward& r) { ads.events.push_back("rewarded " + r.type); });
        video.onAdClosed.connect(ads.note("closed"));
        video.loadAd(AdRequest::Builder().build(), kUnit);
        runFrames(ads.engine, 1);
        ASSERT_TRUE(video.isLoaded());
        video.show();
        ads.runPastShow();
        std::vector<std::string> expected{"loaded", "opening", "started"};
        // The reward comes between the start and the close. With the switch off only that entry is
        // missing, and the video still closes as usual.
        if (std::string_view(reward) == "on")
            expected.push_back("rewarded reward");
        expected.push_back("closed");
        EXPECT_EQ(ads.events, expected) << "mobile.reward " << reward;
        EXPECT_FALSE(video.isLoaded());
    }
}

TEST(MobileAdsBannerStandIn, ABannerIsOnScreenWhileShownAndLoaded) {
    MobileAds ads;
    auto banner = std::make_unique<BannerView>(ads.engine, kUnit, AdSize::banner(), AdPosition::Top);
    banner->loadAd(AdRequest::Builder().build());
    banner->show();
    // The show is recorded at the call, before any frame has run, while the drawn object waits for
    // the load.
    EXPECT_EQ(takeShownAds(ads.engine), (std::vector<ShownAd>{{"mobile", "banner"}}));
    EXPECT_EQ(ads.engine.find(TestAdBanner::kObjectName), nullptr) << "not loaded yet";
    runFrames(ads.engine, 1);
    GameObject* object = ads.engine.find(TestAdBanner::kObjectName);
    ASSERT_NE(object, nullptr);
    const TestAdBanner* drawn = object->getComponent<TestAdBanner>();
    EXPECT_EQ(drawn->width, 320);
    EXPECT_EQ(drawn->height, 50);
    EXPECT_TRUE(drawn->atTop);
    EXPECT_EQ(drawn->adUnitId, kUnit);

    banner->hide();
    runFrames(ads.engine, 1);
    EXPECT_EQ(ads.engine.find(TestAdBanner::kObjectName), nullptr);
    // No second loadAd: hiding removes the object from the engine but keeps the loaded ad, so
    // showing is enough to bring it back. The object is looked up anew each time, since the
    // earlier pointer is no longer good.
    banner->show();
    runFrames(ads.engine, 1);
    EXPECT_NE(ads.engine.find(TestAdBanner::kObjectName), nullptr);
    banner.reset();
    runFrames(ads.engine, 1);
    EXPECT_EQ(ads.engine.find(TestAdBanner::kObjectName), nullptr) << "the view takes its banner with it";
}

TEST(MobileAdsRequest, TheBuilderKeepsEverySettingInOrder) {
    const AdRequest r = AdRequest::Builder()
                            .addTestDevice("a")
                            .addTestDevice("b")
                            .addKeyword("k")
                            .setGender(Gender::Female)
                            .setBirthday({2000, 2, 29})
                            .tagForChildDirectedTreatment(true)
                            .addExtra("x", "1")
                            .addExtra("y", "2")
                            .addExtra("x", "3")
                            .build();
    EXPECT_EQ(r.testDevices(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.keywords(), (std::vector<std::string>{"k"}));
    EXPECT_EQ(r.gender(), Gender::Female);
    EXPECT_EQ(r.birthday(), (BirthDate{2000, 2, 29}));
    EXPECT_EQ(r.childDirected(), true);
    using Extras = std::vector<std::pair<std::string, std::string>>;
    // A repeated key takes the new value but keeps its first place: x=1, y=2, x=3 ends as x=3,
    // y=2.
    EXPECT_EQ(r.extras(), (Extras{{"x", "3"}, {"y", "2"}}));
    const AdRequest empty = AdRequest::Builder().build();
    // A setting never made has no value, which differs from a child-directed tag set to false.
    EXPECT_FALSE(empty.birthday().has_value());
    EXPECT_FALSE(empty.childDirected().has_value());
}

} // namespace
} // namespace vexo::mobileads
