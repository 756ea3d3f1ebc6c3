/*
 * Checks the timing underneath the ad services: callbacks queued on the stage and overlays that
 * run for a fixed time. Each delivery carries a watch on an owner's lifetime, and frames move it
 * forward in unscaled time until it is due. Shows use the same stage, put an overlay object in the
 * engine and report their end once, or twice with the repeat switch. The frame counts sit just
 * before and just after each due moment, so a change of step length means recounting them.
 */
#include <gtest/gtest.h>

#include "platform/services/ad_overlay.h"
#include "platform/services/ad_stage.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

// The journal must be set before the first frame, as update writes through the pointer without
// checking it.
struct UpdateProbe : Component {
    std::vector<std::string>* journal = nullptr;
    void update() override { journal->push_back("update"); }
};

TEST(AdStageDelivery, ResultsArriveInsideTheNextFrameBeforeAnyUpdate) {
    Engine engine;
    AdStage& stage = engine.service<AdStage>();
    AdLifetime owner;
    std::vector<std::string> journal;
    engine.createObject("Probe").addComponent<UpdateProbe>().journal = &journal;
    // The text is chosen when the callback runs, not when it is queued, so the journal shows where
    // the delivery happened.
    stage.deliverAfter(0.0, owner.watch(), [&] { journal.push_back(engine.inFrame() ? "delivered in frame" : "outside"); });
    EXPECT_TRUE(journal.empty()) << "never from inside the call";
    runFrames(engine, 2);
    // One delivery ahead of the first frame's update, and nothing but the update in the second
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"delivered in frame", "update", "update"}));
}

TEST(AdStageDelivery, LatencyRunsOnUnscaledTimeAndKeepsOrder) {
    Engine engine;
    ASSERT_TRUE(setAdSwitch(engine, "latency", "0.5"));
    AdStage& stage = engine.service<AdStage>();
    AdLifetime owner;
    std::vector<int> got;
    // With scaled time stopped, a delivery that counted scaled seconds would never come due.
    engine.setTimeScale(0.0f);
    stage.deliverLater(owner.watch(), [&] { got.push_back(1); });
    stage.deliverAfter(0.2, owner.watch(), [&] { got.push_back(2); });
    stage.deliverLater(owner.watch(), [&] { got.push_back(3); });
    // Four frames of 0.1 s reach 0.4 s: past the explicit 0.2 but short of the 0.5 latency. The
    // fifth frame reaches 0.5, where 1 and 3 fall due together and keep the order of their calls.
    runFrames(engine, 4, 0.1);
    EXPECT_EQ(got, (std::vector<int>{2}));
    runFrames(engine, 1, 0.1);
    EXPECT_EQ(got, (std::vector<int>{2, 1, 3}));
}

TEST(AdStageDelivery, ADeliveryForAnOwnerThatIsGoneIsDropped) {
    Engine engine;
    AdStage& stage = engine.service<AdStage>();
    int calls = 0;
    {
        // Destroyed at the closing brace, before any frame runs, so the watch finds its owner gone
        // when the delivery falls due.
        AdLifetime shortLived;
        stage.deliverAfter(0.0, shortLived.watch(), [&] { ++calls; });
    }
    runFrames(engine, 2);
    EXPECT_EQ(calls, 0);
}

TEST(AdStageShow, AnOverlayStaysForItsSecondsOfUnscaledTimeAcrossSceneLoadsThenEndsOnce) {
    Engine engine;
    // Without latency, the end is reported as soon as the overlay's own time is up, which the
    // frame counts below depend on.
    ASSERT_TRUE(setAdSwitch(engine, "latency", "0"));
    engine.registerScene("Next", [](Engine& e) { e.createObject("Scenery"); });
    AdStage& stage = engine.service<AdStage>();
    AdLifetime owner;
    int ended = 0;
    stage.show("video", "rewardedVideo", owner.watch(), [&] { ++ended; });
    engine.setTimeScale(0.0f);
    engine.loadScene("Next");
    runFrames(engine, 10, 0.1);

    GameObject* object = engine.find(TestAdOverlay::kObjectName);
    ASSERT_NE(object, nullptr);
    const TestAdOverlay* overlay = object->getComponent<TestAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->service, "video");
    EXPECT_EQ(overlay->placement, "rewardedVideo");
    // Ten frames of 0.1 s use up 1.0 s. The tolerance is just over one frame, for an overlay that
    // starts counting a frame late.
    EXPECT_NEAR(overlay->secondsLeft, AdStage::kShowSeconds - 1.0, 0.11);
    EXPECT_TRUE(stage.isShowing());

    // 29 frames in all leave the ad running and 31 have ended it, so the end falls within a window
    // of two frames.
    runFrames(engine, 19, 0.1);
    EXPECT_EQ(ended, 0);
    runFrames(engine, 2, 0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(stage.isShowing());
    EXPECT_EQ(engine.find(TestAdOverlay::kObjectName), nullptr);
    runFrames(engine, 40, 0.1);
    EXPECT_EQ(ended, 1);
}

TEST(AdStageShow, WithRepeatOnAnAdReportsItsEndOnceMoreThatLongAfterTheFirst) {
    Engine engine;
    ASSERT_TRUE(setAdSwitch(engine, "latency", "0"));
    ASSERT_TRUE(setAdSwitch(engine, "repeat", "1"));
    AdStage& stage = engine.service<AdStage>();
    AdLifetime owner;
    int ended = 0;
    stage.show("video", "rewardedVideo", owner.watch(), [&] { ++ended; });
    ASSERT_TRUE(setAdSwitch(engine, "repeat", "off")); // the switch as the ad started counts
    runFrames(engine, 31, 0.1);
    EXPECT_EQ(ended, 1);
    runFrames(engine, 8, 0.1);
    EXPECT_EQ(ended, 1);
    // The first end came by frame 31. Frame 39 is still too early for the second, and by frame 41
    // the extra second has passed.
    runFrames(engine, 2, 0.1);
    EXPECT_EQ(ended, 2);
    runFrames(engine, 40, 0.1);
    EXPECT_EQ(ended, 2);
}

TEST(AdStageShow, TheCloseButtonEndsTheAdAtTheNextFrame) {
    Engine engine;
    ASSERT_TRUE(setAdSwitch(engine, "latency", "0"));
    AdStage& stage = engine.service<AdStage>();
    AdLifetime owner;
    int ended = 0;
    stage.show("network", "default", owner.watch(), [&] { ++ended; });
    runFrames(engine, 1);
    engine.find(TestAdOverlay::kObjectName)->getComponent<TestAdOverlay>()->close();
    // Two frames are far less than the show time, so this end can only come from the close.
    runFrames(engine, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine.find(TestAdOverlay::kObjectName), nullptr);
}

TEST(AdStageShow, TheRecordListsEveryAdShownSinceTheLastTake) {
    Engine engine;
    AdStage& stage = engine.service<AdStage>();
    AdLifetime owner;
    stage.show("video", "default", owner.watch(), [] {});
    // Adds to the same record without a show, after the video and in call order.
    stage.recordShown("mobile", "banner");
    const std::vector<ShownAd> shown = takeShownAds(engine);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].line(), "ad video default");
    EXPECT_EQ(shown[1].line(), "ad mobile banner");
    EXPECT_TRUE(takeShownAds(engine).empty());
}

} // namespace
} // namespace vexo
