#include <gtest/gtest.h>

#include <algorithm>

#include "ads/google_mobile_ads_implement.h"
#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "platform/services/ad_overlay.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using namespace mobileads;
using test::runFrames;

constexpr const char* kShowingBanner = "Admob- Showing Banner Ad";

// One engine with one adapter in it. `adapter` is a plain pointer to a component the engine owns:
// null until create(), and not to be used once its object is destroyed.
struct AdapterRun {
    Engine engine;
    GoogleMobileAdsImplement* adapter = nullptr;

    explicit AdapterRun(const char* latency = "0") {
        // Set here so that it already holds for the adapter's first load. EXPECT_ and not ASSERT_,
        // because ASSERT_ returns from its function and cannot be used in a constructor.
        EXPECT_TRUE(setAdSwitch(engine, "latency", latency));
    }
    void set(const char* name, const char* value) { ASSERT_TRUE(setAdSwitch(engine, name, value)); }
    void create() { adapter = &engine.createObject("AdMob").addComponent<GoogleMobileAdsImplement>(); }
    // Started in frame 1; 1.5 s later (frame 46) the banner step, then its loads report.
    void startAndSettle() {
        create();
        runFrames(engine, 47);
    }
    // Matches whole lines, so a failure message must be given with its ending.
    int logged(std::string_view line) {
        const auto& lines = engine.log().lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // The lines written since the last call that are not the stand-ins' own.
    std::vector<std::string> newLines() {
        std::vector<std::string> out;
        for (std::string& line : engine.log().takeLines())
            if (!line.starts_with("TestAds ::"))
                out.push_back(std::move(line));
        return out;
    }
    // The length of a show in frames, and two more for the events that end it.
    void runPastShow() { runFrames(engine, static_cast<int>(AdStage::kShowSeconds * 30) + 2); }
};

TEST(AdMobAdapterTimetable, InterstitialAtOnceRewardedHandlersAtOneSecondBannerAtOneAndAHalf) {
    AdapterRun run;
    run.create();
    // The steps below add up to the frame number: 1, 2, 31, 36, 45, 46, 47. With the start in
    // frame 1, a step due after t seconds falls in frame 1 + 30t, so 1.0 s is frame 31 and 1.5 s
    // is frame 46.
    runFrames(run.engine, 1);
    ASSERT_NE(run.adapter->interstitial, nullptr);
    EXPECT_EQ(run.adapter->interstitial->adUnitId(),
              run.engine.settings().getString(GoogleMobileAdsImplement::kInterstitialUnitSetting));
    EXPECT_EQ(run.adapter->rewardBasedVideo, nullptr);
    EXPECT_EQ(run.adapter->bannerView, nullptr);
    // Even with no latency the result comes in the frame after the request.
    runFrames(run.engine, 1);
    EXPECT_EQ(run.logged("HandleInterstitialLoaded event received."), 1);

    runFrames(run.engine, 29); // frame 31: 1.0 s after start
    ASSERT_EQ(run.adapter->rewardBasedVideo, &RewardBasedVideoAd::instance(run.engine));
    EXPECT_EQ(run.adapter->rewardBasedVideo->onAdRewarded.size(), 1u);
    EXPECT_FALSE(run.adapter->rewardBasedVideo->isLoaded());
    // Five frames are ample for a load with no latency, so a video still missing here means that
    // none was asked for along with the handlers.
    runFrames(run.engine, 5);
    EXPECT_FALSE(run.adapter->isRewardAdAvailable()) << "nothing is loaded at 1.0 s";

    runFrames(run.engine, 9); // frame 45: just short of 1.5 s
    EXPECT_EQ(run.adapter->bannerView, nullptr);
    EXPECT_EQ(run.logged(kShowingBanner), 0);
    runFrames(run.engine, 1);
    ASSERT_NE(run.adapter->bannerView, nullptr);
    EXPECT_TRUE(run.adapter->bannerView->isShowing());
    EXPECT_EQ(run.adapter->bannerView->size(), AdSize::banner());
    EXPECT_EQ(run.adapter->bannerView->position(), AdPosition::Top);
    EXPECT_EQ(run.logged(kShowingBanner), 1);

    runFrames(run.engine, 1);
    EXPECT_EQ(run.logged("HandleAdLoaded event received."), 1);
    EXPECT_EQ(run.logged("HandleRewardBasedVideoLoaded event received."), 1);
    EXPECT_TRUE(run.adapter->isRewardAdAvailable());
    EXPECT_NE(run.engine.find(TestAdBanner::kObjectName), nullptr);
    EXPECT_EQ(takeShownAds(run.engine), (std::vector<ShownAd>{{"mobile", "banner"}}));
}

TEST(AdMobAdapterTimetable, TheBannerStaysOnScreenAcrossSceneLoads) {
    AdapterRun run;
    run.engine.registerScene("Game", [](Engine& e) { e.createObject("Stage"); });
    run.startAndSettle();
    // Without this the adapter would go with the first scene load.
    run.engine.dontDestroyOnLoad(run.adapter->gameObject());
    for (int i = 0; i < 3; ++i) {
        run.engine.loadScene("Game");
        runFrames(run.engine, 30);
        EXPECT_NE(run.engine.find(TestAdBanner::kObjectName), nullptr) << "load " << i;
    }
    // Rules out a banner that was hidden and then shown again between the checks.
    EXPECT_EQ(run.logged("Admob- Hide Banner Ad"), 0);
}

TEST(AdMobAdapterRequest, EveryLoadCarriesTheFixedTestSettings) {
    AdapterRun run;
    run.create();
    // No frame has run, so the request does not depend on the adapter having started.
    const AdRequest r = run.adapter->createAdRequest();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(r.testDevices(), (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    EXPECT_EQ(r.keywords(), std::vector<std::string>{"game"});
    EXPECT_EQ(r.gender(), Gender::Male);
    EXPECT_EQ(r.birthday(), (BirthDate{1985, 1, 1}));
    EXPECT_EQ(r.childDirected(), false);
    using Extras = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(r.extras(), (Extras{{"color_bg", "9B30FF"}}));
}

TEST(AdMobAdapterEvents, LoadFailuresAreLoggedWithTheSdkMessageAndNotRetried) {
    AdapterRun run;
    run.set("mobile.fill", "off");
    run.engine.settings().setString(GoogleMobileAdsImplement::kRewardedUnitSetting, "");
    run.startAndSettle();
    // Ten more seconds, in which a retry would add a second failure line to the counts of 1 below.
    runFrames(run.engine, 300);
    EXPECT_EQ(run.logged("HandleInterstitialFailedToLoad event received with message: No fill"), 1);
    EXPECT_EQ(run.logged("HandleFailedToReceiveAd event received with message: No fill"), 1);
    EXPECT_EQ(run.logged("HandleRewardBasedVideoFailedToLoad event received with message: Invalid ad unit id"), 1);
    EXPECT_EQ(run.engine.find(TestAdBanner::kObjectName), nullptr);
    EXPECT_TRUE(run.adapter->bannerView->isShowing()) << "shown, but nothing to draw";
}

TEST(AdMobAdapterEvents, ShowingAnInterstitialThatIsNotReadyStartsAnotherLoadOnTheSameObject) {
    // Half a second is 15 frames, so after the two frames below the first load is still under way
    // and both shows find nothing ready.
    AdapterRun run("0.5");
    run.create();
    runFrames(run.engine, 2);
    InterstitialAd* first = run.adapter->interstitial.get();
    run.adapter->ShowInterstitial();
    run.adapter->ShowInterstitial();
    EXPECT_EQ(run.logged("Interstitial is not ready yet."), 2);
    EXPECT_EQ(run.adapter->interstitial.get(), first);
    // Twenty frames outlast the 15 of latency, so the two loads begun by the shows have reported
    // as well.
    runFrames(run.engine, 20);
    EXPECT_EQ(run.logged("HandleInterstitialLoaded event received."), 3) << "the start's load and the two new ones";

    // This makes 62 frames in all. The banner step in frame 46 plus 15 frames of latency ends in
    // frame 61, so no start-up report is left to mix with the lines of the show.
    runFrames(run.engine, 40); // past the banner step and its loads
    run.newLines();
    run.adapter->ShowInterstitial();
    runFrames(run.engine, 120); // the show, then the latency
    // No loaded line among these: closing the interstitial does not fetch the next one.
    EXPECT_EQ(run.newLines(),
              (std::vector<std::string>{"HandleInterstitialOpened event received", "HandleInterstitialClosed event received"}));
    // The last entry is taken because the banner was shown earlier and is in the list too.
    EXPECT_EQ(takeShownAds(run.engine).back(), (ShownAd{"mobile", "interstitial"}));
}

TEST(AdMobAdapterEvents, HideBannerLogsAndHidesOnlyAnExistingBanner) {
    AdapterRun run;
    run.create();
    // Called before the banner step, when there is no view: the line is logged all the same.
    run.adapter->HideBanner();
    EXPECT_EQ(run.logged("Admob- Hide Banner Ad"), 1);
    runFrames(run.engine, 47);
    run.adapter->HideBanner();
    EXPECT_FALSE(run.adapter->bannerView->isShowing());
    EXPECT_EQ(run.engine.find(TestAdBanner::kObjectName), nullptr);
}

TEST(AdMobAdapterReward, TheRewardGoesToThePendingCallbackWithCodeTwoAndStaysPending) {
    struct Case {
        const char* name;
        bool manager;
        bool pending;
    };
    // The adapter must get through a reward with no manager at the hub, with a manager whose
    // callback is empty, and with one that is waiting. The last alone logs the extra line and
    // receives a code.
    const Case cases[] = {{"no manager", false, false}, {"nothing pending", true, false}, {"pending", true, true}};
    for (const Case& c : cases) {
        AdapterRun run;
        std::vector<int32_t> codes;
        if (c.manager) {
            VexoAdsManager& manager = run.engine.createObject("Ads").addComponent<VexoAdsManager>();
            if (c.pending)
                manager.rewardedVideoCB = [&](int32_t code) { codes.push_back(code); };
        }
        run.startAndSettle();
        // Drops the start-up lines, so that the comparison below covers the show alone.
        run.newLines();
        run.adapter->ShowRewardBasedVideo();
        run.runPastShow();

        std::vector<std::string> expected{"HandleRewardBasedVideoOpened event received",
                                          "HandleRewardBasedVideoStarted event received",
                                          "HandleRewardBasedVideoRewarded event received for 1 reward"};
        // Its place between the rewarded and closed lines shows that the callback is reached while
        // the reward is handled, before the video closes.
        if (c.pending)
            expected.push_back("Not null ads manager rewarded video callback");
        expected.push_back("HandleRewardBasedVideoClosed event received");
        EXPECT_EQ(run.newLines(), expected) << c.name;
        EXPECT_EQ(codes, c.pending ? std::vector<int32_t>{2} : std::vector<int32_t>{}) << c.name;
        if (c.pending) {
            EXPECT_TRUE(static_cast<bool>(GameController::Instance(run.engine).adsManager->rewardedVideoCB))
                << "the receiver clears it, not the adapter";
        }
    }
}

// The callback empties the field it is held in while it is still running, so the adapter may not
// count on the field after the call. One finished video must still give exactly one payment.
TEST(AdMobAdapterReward, AReceiverThatClearsTheFieldWhileCalledIsSafe) {
    AdapterRun run;
    VexoAdsManager& manager = run.engine.createObject("Ads").addComponent<VexoAdsManager>();
    int paid = 0;
    manager.rewardedVideoCB = [&](int32_t) {
        ++paid;
        manager.rewardedVideoCB = nullptr;
    };
    run.startAndSettle();
    run.adapter->ShowRewardBasedVideo();
    run.runPastShow();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(static_cast<bool>(manager.rewardedVideoCB));
}

TEST(AdMobAdapterReward, AShowBeforeTheVideoIsLoadedOnlySaysSo) {
    AdapterRun run;
    run.create();
    run.adapter->ShowRewardBasedVideo();
    // Past frame 31 the adapter has its video object, but loading starts at the banner step in
    // frame 46. The first show thus met no object and this second one an unloaded video, and both
    // log the same line.
    runFrames(run.engine, 32);
    run.set("mobile.fill", "off");
    run.adapter->ShowRewardBasedVideo();
    EXPECT_EQ(run.logged("Reward based video ad is not ready yet."), 2);
}

TEST(AdMobAdapterReward, HandlersOfAnAdapterThatIsGoneStaySilent) {
    AdapterRun run;
    run.startAndSettle();
    // Taken while the adapter still exists. The video object belongs to the engine and outlives
    // it, so it can still be shown and raise events after the adapter's destruction.
    RewardBasedVideoAd& shared = *run.adapter->rewardBasedVideo;
    run.adapter->gameObject().destroy();
    // Gives the destruction a frame to complete before the video is shown.
    runFrames(run.engine, 1);
    shared.show();
    run.newLines();
    run.runPastShow();
    EXPECT_TRUE(run.newLines().empty());
}

} // namespace
} // namespace vexo
