#include <gtest/gtest.h>

#include <algorithm>

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "platform/services/interstitial_network.h"
#include "platform/services/video_ads.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

// Log lines are compared whole, so the doubled space before the colon counts.
constexpr const char* kNotShowing = "VexoAdsManager :: not showing any add id  : -1";
constexpr const char* kIdOne = "VexoAdsManager :: showing video ads id: 1";

// A manager past its start-up: the video-ad service initialised and the network holding
// an interstitial. The stand-ins answer in the next frame.
struct AdsManagerRun {
    Engine engine;
    VexoAdsManager* manager = nullptr;

    // The latency switch is set before the first frame, so that the services already answer
    // quickly during start-up. EXPECT is used because the ASSERT macros return from the function,
    // which a constructor does not allow. The log is emptied last, so that logged() counts only
    // lines written after start-up.
    AdsManagerRun() {
        EXPECT_TRUE(setAdSwitch(engine, "latency", "0"));
        manager = &engine.createObject("Ads").addComponent<VexoAdsManager>();
        runFrames(engine, 32); // start in frame 1, InitializeOtherAds 1 s later, then the cache
        engine.log().takeLines();
    }
    // Returns void because ASSERT_TRUE needs that. It ends only this helper on failure; the
    // calling test goes on, marked as failed.
    void set(const char* name, const char* value) { ASSERT_TRUE(setAdSwitch(engine, name, value)); }
    VideoAds& video() { return engine.service<VideoAds>(); }
    InterstitialNetwork& network() { return engine.service<InterstitialNetwork>(); }
    std::vector<ShownAd> shown() { return takeShownAds(engine); }
    // Counts without removing anything, so a test that makes several requests has to empty the log
    // between them or expect the sum.
    int logged(std::string_view line) {
        const auto& lines = engine.log().lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Turns the show time into frames at 30 per second and adds two, so that the result has been
    // delivered when the checks run.
    void runPastShow() { runFrames(engine, static_cast<int>(AdStage::kShowSeconds * 30) + 2); }
};

// The service that served the ad, then the placement it was asked for.
const ShownAd kVideoDefault{"video", "default"};
const ShownAd kVideoRewarded{"video", "rewardedVideo"};
const ShownAd kNetworkDefault{"network", "default"};

TEST(AdsManagerStartUp, RegistersAtTheHubAndInitialisesTheServicesOneSecondAfterStart) {
    Engine engine;
    VexoAdsManager& manager = engine.createObject("Ads").addComponent<VexoAdsManager>();
    EXPECT_EQ(GameController::Instance(engine).adsManager.get(), &manager);
    EXPECT_TRUE(VexoAdsManager::isCreated(engine));
    // At 30 frames per second 29 frames are about 0.967 s, so the delayed call has not come yet;
    // the single frame below completes the second.
    runFrames(engine, 30); // start ran in frame 1: 29 frames later is just short of 1 s
    EXPECT_FALSE(engine.service<VideoAds>().isInitialized());
    EXPECT_EQ(engine.service<InterstitialNetwork>().cacheRequestCount(), 0);
    runFrames(engine, 1);
    EXPECT_TRUE(engine.service<VideoAds>().isInitialized());
    EXPECT_EQ(engine.service<VideoAds>().gameId(), engine.settings().getString(VexoAdsManager::kGameIdSetting));
    EXPECT_TRUE(engine.service<InterstitialNetwork>().autoCacheAds());
    EXPECT_EQ(engine.service<InterstitialNetwork>().cacheRequestCount(), 1);
}

TEST(AdsManagerStartUp, AGameIdThatIsNotNumericLeavesVideoAdsOffWithAnErrorLine) {
    // The whole string has to be digits. A lenient parser that skips leading spaces and stops at
    // the first letter would read both "12ab" and " 12" as 12.
    for (const char* id : {"", "12ab", " 12"}) {
        Engine engine;
        engine.settings().setString(VexoAdsManager::kGameIdSetting, id);
        engine.createObject("Ads").addComponent<VexoAdsManager>();
        runFrames(engine, 32);
        EXPECT_FALSE(engine.service<VideoAds>().isInitialized()) << '"' << id << '"';
        EXPECT_EQ(engine.service<InterstitialNetwork>().cacheRequestCount(), 1) << "the network still starts";
    }
}

TEST(AdsManagerInterstitial, TheFirstRequestOneSecondAfterStartIsServed) {
    Engine engine;
    ASSERT_TRUE(setAdSwitch(engine, "latency", "0"));
    VexoAdsManager& manager = engine.createObject("Ads").addComponent<VexoAdsManager>();
    // The game clock stands near 1 s here, well under the spacing of five. A last watch time that
    // started at 0 would hold this first request back.
    runFrames(engine, 31); // the frame in which InitializeOtherAds ran, 1 s after start
    manager.showInterstitial("LoadingGamePlay");
    EXPECT_EQ(takeShownAds(engine), std::vector<ShownAd>{kVideoDefault});
    EXPECT_DOUBLE_EQ(manager.LastWatchTime, engine.time().time);
}

TEST(AdsManagerInterstitial, ASecondRequestIsHeldBackUntilFiveSecondsOfGameClockHavePassed) {
    AdsManagerRun run;
    run.manager->showInterstitial("Replay");
    ASSERT_EQ(run.shown(), std::vector<ShownAd>{kVideoDefault});
    const double shownAt = run.manager->LastWatchTime;

    // 49 steps of 0.1 s make 4.9 s, just under the spacing.
    runFrames(run.engine, 49, 0.1);
    run.manager->showInterstitial("Replay");
    // GameOver has no entry in the screen table and would log the "not showing" line if the table
    // were consulted. The count of 0 below therefore proves that the spacing is tested first.
    run.manager->showInterstitial("GameOver");
    EXPECT_TRUE(run.shown().empty()) << "4.9 s later";
    EXPECT_EQ(run.logged(kNotShowing), 0) << "held back without a log line, before the screen table";
    // A refused request must not restart the spacing, or a player who keeps asking would push the
    // next ad away for good.
    EXPECT_DOUBLE_EQ(run.manager->LastWatchTime, shownAt);

    runFrames(run.engine, 1, 0.1);
    run.manager->showInterstitial("Replay");
    EXPECT_EQ(run.shown(), std::vector<ShownAd>{kVideoDefault}) << "5.0 s later";
    EXPECT_GT(run.manager->LastWatchTime, shownAt);
}

TEST(AdsManagerInterstitial, WhileTheGameIsPausedEveryFurtherRequestIsWithinTheSpacing) {
    AdsManagerRun run;
    run.manager->showInterstitial("Pause");
    ASSERT_EQ(run.shown().size(), 1u);
    // At time scale 0 the game clock stands still, so the time since the last ad stays the same
    // however many frames run. The four rounds add up to 12 real seconds, more than twice the
    // spacing, and still nothing is served.
    run.engine.setTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) {
        runFrames(run.engine, 90); // three real seconds each
        run.manager->showInterstitial("Pause");
    }
    EXPECT_TRUE(run.shown().empty());
    EXPECT_EQ(run.engine.find("TestAdOverlay"), nullptr) << "the ad itself ran on real time";

    run.engine.setTimeScale(1.0f);
    // 150 frames are 5 s of game clock; one more puts the request clearly past the limit.
    runFrames(run.engine, 151);
    run.manager->showInterstitial("Pause");
    EXPECT_EQ(run.shown().size(), 1u);
}

TEST(AdsManagerInterstitial, TheScreenTableDecidesTheNetworkAndItsLogLine) {
    // Either stands for a screen that draws one of the two ids at random. Zero has no log line of
    // its own here: it shows as a served ad without the line for id 1.
    enum class Id { None, Zero, One, Either };
    struct Case {
        const char* screen;
        Id id;
    };
    // Names match exactly: "pause" in lower case and "Pause " with a trailing space count as
    // unknown screens.
    const Case cases[] = {
        {"MainMenu", Id::Either},      {"LevelSelection", Id::Either}, {"MissionSelection", Id::Either},
        {"StoreSelection", Id::Either}, {"Exit", Id::Either},          {"Next", Id::Either},
        {"Pause", Id::One},            {"Home", Id::One},             {"LevelClear", Id::One},
        {"Restart", Id::One},          {"LoadingGamePlay", Id::Zero}, {"Replay", Id::Zero},
        {"GameOver", Id::None},        {"Store", Id::None},           {"", Id::None},
        {"pause", Id::None},           {"Pause ", Id::None},
    };
    AdsManagerRun run;
    for (const Case& c : cases) {
        int ones = 0;
        // One call cannot show that both ids occur. If the draw is even, 40 calls give the same id
        // throughout about once in 550 billion tries, so a chance failure is not a concern.
        const int calls = c.id == Id::Either ? 40 : 1;
        for (int i = 0; i < calls; ++i) {
            // Moves the last ad 100 s into the past, so that the spacing lets each call through
            // and the table alone decides. The log is emptied as well, since the counts below are
            // per call.
            run.manager->LastWatchTime = run.engine.time().time - 100.0;
            run.engine.log().takeLines();
            run.manager->showInterstitial(c.screen);
            const bool served = run.shown().size() == 1;
            EXPECT_EQ(served, c.id != Id::None) << '"' << c.screen << '"';
            EXPECT_EQ(run.logged(kNotShowing), c.id == Id::None ? 1 : 0) << '"' << c.screen << '"';
            ones += run.logged(kIdOne);
        }
        if (c.id == Id::Either) {
            EXPECT_GT(ones, 0) << c.screen << " draws id 1 sometimes";
            EXPECT_LT(ones, calls) << c.screen << " draws id 0 sometimes";
        } else {
            EXPECT_EQ(ones, c.id == Id::One ? 1 : 0) << '"' << c.screen << '"';
        }
    }
}

TEST(AdsManagerInterstitial, TheVideoServiceComesFirstThenTheNetworkElseTheNetworkIsAskedToCache) {
    struct Case {
        const char* video;
        const char* network;
        std::vector<ShownAd> shown;
    };
    const Case cases[] = {
        {"on", "on", {kVideoDefault}},
        {"off", "on", {kNetworkDefault}},
        {"off", "off", {}},
    };
    for (const Case& c : cases) {
        AdsManagerRun run;
        run.set("video.interstitial", c.video);
        run.set("network.cached", c.network);
        // Both baselines are read after start-up, which has already made a cache request of its
        // own.
        const double before = run.manager->LastWatchTime;
        const int cacheRequests = run.network().cacheRequestCount();
        run.manager->showInterstitial("LoadingGamePlay");
        EXPECT_EQ(run.shown(), c.shown) << c.video << "/" << c.network;
        if (c.shown.empty()) {
            EXPECT_EQ(run.network().cacheRequestCount(), cacheRequests + 1);
            EXPECT_DOUBLE_EQ(run.manager->LastWatchTime, before) << "the spacing clock was not restarted";
            run.set("video.interstitial", "on");
            // No frame has run since the failed try. Had that try set LastWatchTime, this request
            // would fall within the five seconds and show nothing.
            run.manager->showInterstitial("LoadingGamePlay");
            EXPECT_EQ(run.shown(), std::vector<ShownAd>{kVideoDefault}) << "the next request may try at once";
        } else {
            EXPECT_DOUBLE_EQ(run.manager->LastWatchTime, run.engine.time().time);
        }
    }
}

TEST(AdsManagerRefill, ShowsOneInterstitialAtOnceWithoutTheSpacing) {
    struct Case {
        const char* video;
        const char* network;
        bool available;
        std::vector<ShownAd> shown;
        // Cache requests made by the refill itself. One follows even when the video service served
        // the ad, but none when nothing could be shown, unlike showInterstitial, which asks for
        // one in that case.
        int extraCacheRequests;
    };
    const Case cases[] = {
        {"on", "on", true, {kVideoDefault}, 1},
        {"on", "off", true, {kVideoDefault}, 1},
        {"off", "on", true, {kNetworkDefault}, 1}, // automatic caching fetches the next
        {"off", "off", false, {}, 0},
    };
    for (const Case& c : cases) {
        AdsManagerRun run;
        // Starts the spacing on purpose. The refill comes in the same frame, so it could not be
        // served if it obeyed the five seconds.
        run.manager->showInterstitial("Replay");
        run.shown();
        run.set("video.interstitial", c.video);
        run.set("network.cached", c.network);
        // Read after the first ad, so that equality at the end means the refill neither used nor
        // restarted the spacing.
        const double lastWatch = run.manager->LastWatchTime;
        const int cacheRequests = run.network().cacheRequestCount();
        EXPECT_EQ(run.manager->isAdAvailable(), c.available) << c.video << "/" << c.network;
        run.manager->ShowRefillAd();
        EXPECT_EQ(run.shown(), c.shown) << c.video << "/" << c.network;
        EXPECT_EQ(run.network().cacheRequestCount(), cacheRequests + c.extraCacheRequests);
        EXPECT_DOUBLE_EQ(run.manager->LastWatchTime, lastWatch);
    }
}

TEST(AdsManagerRewarded, OnlyTypesOneAndTwoReachTheRewardedPlacement) {
    for (int type : {1, 2, 0, 3, -1, 99}) {
        AdsManagerRun run;
        int paid = 0;
        run.manager->rewardedVideoCB = [&](int32_t) { ++paid; };
        const bool expected = type == 1 || type == 2;
        EXPECT_EQ(run.manager->ShowRewardedVideo(type), expected) << type;
        EXPECT_EQ(run.shown(), expected ? std::vector<ShownAd>{kVideoRewarded} : std::vector<ShownAd>{}) << type;
        // The callback is still stored after the request, because it is paid and removed only when
        // a finished result arrives.
        EXPECT_TRUE(static_cast<bool>(run.manager->rewardedVideoCB)) << "the request leaves the callback alone";
        // Runs for the refused types too, to show that no late result pays them.
        run.runPastShow();
        EXPECT_EQ(paid, expected ? 1 : 0) << type;
    }
}

TEST(AdsManagerRewarded, ARewardedPlacementThatIsNotReadyAnswersFalse) {
    AdsManagerRun run;
    run.set("video.rewarded", "off");
    EXPECT_FALSE(run.manager->ShowRewardedVideo(2));
    EXPECT_FALSE(run.manager->ShowRewardedVideo(1));
    EXPECT_TRUE(run.shown().empty());
}

TEST(AdsManagerRewarded, SkippedAndFailedLeaveTheCallbackPendingAndAFinishedVideoPaysItOnce) {
    AdsManagerRun run;
    std::vector<std::string> paid;
    run.manager->rewardedVideoCB = [&](int32_t code) { paid.push_back("first " + std::to_string(code)); };
    const double lastWatch = run.manager->LastWatchTime;

    // std::pair deduces const char* for both members, which gives the two entries one type
    // although their texts differ in length.
    for (const auto& [result, line] : {std::pair{"skipped", "The ad was skipped before reaching the end."},
                                       std::pair{"failed", "The ad failed to be shown."}}) {
        run.set("video.result", result);
        ASSERT_TRUE(run.manager->ShowRewardedVideo(1));
        run.runPastShow();
        EXPECT_EQ(run.logged(line), 1) << result;
        EXPECT_TRUE(paid.empty()) << result;
        EXPECT_TRUE(static_cast<bool>(run.manager->rewardedVideoCB)) << result << ": still pending";
    }

    // Replaces the callback that survived both failures. Only the one stored when the result
    // arrives is paid, so "first" must not appear.
    run.manager->rewardedVideoCB = [&](int32_t code) { paid.push_back("second " + std::to_string(code)); };
    run.set("video.result", "finished");
    ASSERT_TRUE(run.manager->ShowRewardedVideo(2));
    run.runPastShow();
    // The code passed is 1 although type 2 was requested, so a receiver cannot read the type from
    // it.
    EXPECT_EQ(paid, std::vector<std::string>{"second 1"});
    EXPECT_FALSE(static_cast<bool>(run.manager->rewardedVideoCB));
    EXPECT_EQ(run.logged("The ad was successfully shown."), 1);

    // Without a callback the video is still accepted and runs to its end; its result must cope
    // with the empty field.
    ASSERT_TRUE(run.manager->ShowRewardedVideo(2));
    run.runPastShow();
    EXPECT_EQ(paid.size(), 1u) << "nothing pending, nothing paid";
    EXPECT_DOUBLE_EQ(run.manager->LastWatchTime, lastWatch) << "rewarded videos leave the spacing alone";
}

TEST(AdsManagerRewarded, AReceiverMayClearTheFieldAndAskForTheNextVideoWhileItIsCalled) {
    AdsManagerRun run;
    VexoAdsManager* manager = run.manager;
    int paid = 0;
    int nextPaid = 0;
    // The receiver empties the very field it was called from, then stores a successor. This works
    // only if the manager takes the callable out of the field before calling it: called in place,
    // it would be destroyed while running, and a field cleared after the call would lose the
    // successor.
    manager->rewardedVideoCB = [&, manager](int32_t) {
        ++paid;
        manager->rewardedVideoCB = nullptr;
        manager->rewardedVideoCB = [&](int32_t) { ++nextPaid; };
        manager->ShowRewardedVideo(1);
    };
    ASSERT_TRUE(manager->ShowRewardedVideo(1));
    run.runPastShow();
    EXPECT_EQ(paid, 1);
    // The second video was only requested during the call, so its result is still to come and
    // needs the second run past the show time.
    EXPECT_EQ(nextPaid, 0);
    EXPECT_TRUE(static_cast<bool>(manager->rewardedVideoCB)) << "the callback stored during the call is kept";
    run.runPastShow();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(nextPaid, 1);
}

TEST(AdsManagerRewarded, AResultForAManagerThatIsGoneIsDropped) {
    AdsManagerRun run;
    int paid = 0;
    run.manager->rewardedVideoCB = [&](int32_t) { ++paid; };
    ASSERT_TRUE(run.manager->ShowRewardedVideo(1));
    // The video is already running when its manager goes, so the result comes back with no one to
    // receive it. Neither the callback nor the log line may follow, and the test does not touch
    // run.manager from here on.
    run.manager->gameObject().destroy();
    run.runPastShow();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(run.logged("The ad was successfully shown."), 0);
}

} // namespace
} // namespace vexo
