/*
 * Runs single tweens outside a sequence and checks the values they write, the clock they follow
 * and what their handles do once the tween is over. A test starts a tween on a rectangle, steps
 * the engine and reads the target back; the engine's Tweens service tells how many are still
 * active. Without an ease set, progress is linear, so the expected values follow directly from the
 * share of the duration that has passed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/tween/tween_to.h"
#include "platform/tween/tweens.h"
#include "platform/tween/tween_test_rects.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::makeRect;
using test::runFrames;

// Ten frames make up the common 1 s tween, so three frames put it at 0.3 of its way.
constexpr double kDt = 0.1;

TEST(TweenKinds, EachKindIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    struct Case {
        const char* name;
        // Makes a 1 s tween on the object and returns how to read the tweened value.
        std::function<std::function<Vec3()>(Engine&, RectTransform&)> make;
        Vec3 half;
        Vec3 end;
    };
    const std::vector<Case> cases = {
        {"anchored position",
         [](Engine&, RectTransform& r) {
             // The rectangle starts at {100, 100}, so half way is (100 + 300) / 2 = 200 and (100 -
             // 50) / 2 = 25.
             tween::anchorPos(r, {300, -50}, 1.0f);
             return [&r] { return Vec3(r.anchoredPosition()); };
         },
         {200, 25, 0},
         {300, -50, 0}},
        {"anchored x leaves y",
         [](Engine&, RectTransform& r) {
             // y has to stay at its starting 100 in both checks.
             tween::anchorPosX(r, 300, 1.0f);
             return [&r] { return Vec3(r.anchoredPosition()); };
         },
         {200, 100, 0},
         {300, 100, 0}},
        {"anchored y leaves x",
         [](Engine&, RectTransform& r) {
             tween::anchorPosY(r, -100, 1.0f);
             return [&r] { return Vec3(r.anchoredPosition()); };
         },
         {100, 0, 0},
         {100, -100, 0}},
        {"scale",
         [](Engine&, RectTransform& r) {
             // Sets an uneven change per axis: x goes 0.5 to 1.5 and y 0.5 to 2.5, which is 1.0
             // and 1.5 half way.
             r.setLocalScale({0.5f, 0.5f, 1});
             tween::scale(r, {1.5f, 2.5f, 1}, 1.0f);
             return [&r] { return r.localScale(); };
         },
         {1.0f, 1.5f, 1},
         {1.5f, 2.5f, 1}},
        {"local move",
         [](Engine&, RectTransform& r) {
             tween::localMove(r, {100, 180, 0}, 1.0f);
             return [&r] { return r.localPosition(); };
         },
         {100, 140, 0},
         {100, 180, 0}},
        {"float through getter and setter",
         [](Engine&, RectTransform& r) {
             // The getter, the setter and the returned reader share ownership of the value,
             // because they are still called after this lambda has returned; a plain local would
             // be gone by then.
             auto value = std::make_shared<float>(10.0f);
             tween::floatTo(r, [value] { return *value; }, [value](float v) { *value = v; }, 30.0f, 1.0f);
             return [value] { return Vec3{*value, 0, 0}; };
         },
         {20, 0, 0},
         {30, 0, 0}},
        {"Vec2 through getter and setter",
         [](Engine&, RectTransform& r) {
             auto value = std::make_shared<Vec2>(Vec2{-10, 10});
             tween::vec2To(r, [value] { return *value; }, [value](Vec2 v) { *value = v; }, {10, 30}, 1.0f);
             return [value] { return Vec3(*value); };
         },
         {0, 20, 0},
         {10, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        RectTransform& rect = makeRect(engine, "Bar", {100, 100});
        // Starts the tween before the first frame, so five frames are exactly half of its second.
        auto read = c.make(engine, rect);
        runFrames(engine, 5, kDt);
        EXPECT_NEAR(read().x, c.half.x, 1e-3f);
        EXPECT_NEAR(read().y, c.half.y, 1e-3f);
        EXPECT_NEAR(read().z, c.half.z, 1e-3f);
        runFrames(engine, 5, kDt);
        // Exact comparison, unlike the half-way one: a tween must finish on its end value without
        // rounding left over.
        EXPECT_EQ(read(), c.end);
        EXPECT_EQ(engine.service<Tweens>().activeCount(), 0u);
    }
}

TEST(TweenKinds, BounceFromANonZeroStartEasesTheWayNotTheValue) {
    Engine engine;
    RectTransform& rect = makeRect(engine, "Bar", {0, 100});
    tween::anchorPosY(rect, 300, 1.0f).setEase(Ease::OutBounce);
    runFrames(engine, 5, kDt);
    // OutBounce at half time is 0.765625, applied to the distance of 200: 100 + 153.125 = 253.125.
    // Easing the end value itself would give 229.6875.
    EXPECT_NEAR(rect.anchoredPosition().y, 100 + 200 * 0.765625f, 1e-3f);
}

TEST(TweenKinds, SingleAxisTweensOfOneRectangleCombine) {
    Engine engine;
    RectTransform& rect = makeRect(engine, "Bar", {0, 0});
    tween::anchorPosX(rect, 100, 1.0f);
    // Both tweens write the same anchored position, so each may change only its own axis. At 0.5 s
    // y has arrived while x is half way, and y must then stay put as x goes on.
    tween::anchorPosY(rect, -40, 0.5f);
    runFrames(engine, 5, kDt);
    EXPECT_NEAR(rect.anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition().y, -40, 1e-3f);
    runFrames(engine, 5, kDt);
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{100, -40}));
}

TEST(TweenKinds, PunchScaleSwingsAndComesBackToItsStartScale) {
    Engine engine;
    RectTransform& rect = makeRect(engine, "Video", {0, 0});
    rect.setLocalScale({2, 2, 1});
    bool completed = false;
    tween::punchScale(rect, {1, 1, 1}, 1.2f, 6, 1.0f).onComplete([&] { completed = true; });
    // Starting values outside the expected range, so the first frame replaces both.
    float largest = 0.0f, smallest = 10.0f;
    // 119 frames of 0.01 s stop at 1.19 s, just short of the 1.2 s duration. The fine step is
    // needed to catch the swing near its turning points.
    for (int i = 0; i < 119; ++i) {
        engine.step(0.01);
        largest = std::max(largest, rect.localScale().x);
        smallest = std::min(smallest, rect.localScale().x);
    }
    EXPECT_FALSE(completed);
    // The start scale of 2 plus a punch of 1 gives a peak close to 3.
    EXPECT_GT(largest, 2.9f);  // out by the punch
    EXPECT_LT(smallest, 1.3f); // and back past the start
    // Reaches 1.21 s, so the end is passed even if the summed steps come out slightly under 1.2 s.
    runFrames(engine, 2, 0.01);
    EXPECT_TRUE(completed);
    EXPECT_EQ(rect.localScale(), (Vec3{2, 2, 1}));
}

TEST(TweenClock, TimeScaleZeroFreezesTweensButNotUnscaledOnes) {
    Engine engine;
    RectTransform& scaled = makeRect(engine, "A", {0, 0});
    RectTransform& unscaled = makeRect(engine, "B", {0, 0});
    tween::anchorPosX(scaled, 100, 1.0f);
    tween::anchorPosX(unscaled, 100, 1.0f).setUnscaled();
    runFrames(engine, 3, kDt);
    engine.setTimeScale(0.0f);
    runFrames(engine, 4, kDt);
    // The scaled tween keeps the 0.3 s it had before the freeze, while the unscaled one has gone
    // through 0.3 + 0.4 s.
    EXPECT_NEAR(scaled.anchoredPosition().x, 30, 1e-3f);
    EXPECT_NEAR(unscaled.anchoredPosition().x, 70, 1e-3f);
    engine.setTimeScale(1.0f);
    // Seven more frames bring game time to 1.0 s, just enough for the scaled tween.
    runFrames(engine, 7, kDt);
    EXPECT_EQ(scaled.anchoredPosition().x, 100);
    EXPECT_EQ(unscaled.anchoredPosition().x, 100);
}

TEST(TweenClock, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    Engine engine;
    RectTransform& rect = makeRect(engine, "Bar", {0, 0});
    double completedAt = -1;
    tween::anchorPosX(rect, 100, 0.5f).setDelay(0.5f).onComplete([&] { completedAt = engine.time().time; });
    runFrames(engine, 2, kDt);
    EXPECT_EQ(rect.anchoredPosition().x, 0);
    rect.setAnchoredPosition({50, 0}); // moved by someone else before the tween starts
    runFrames(engine, 6, kDt);
    // 0.8 s is 0.3 s into the 0.5 s move, or 0.6 of the way from 50 to 100, giving 80. A start
    // read when the tween was created would give 60.
    EXPECT_NEAR(rect.anchoredPosition().x, 50 + 50 * 0.6f, 1e-3f);
    runFrames(engine, 2, kDt);
    // The delay comes on top of the duration: 0.5 + 0.5 s.
    EXPECT_NEAR(completedAt, 1.0, 1e-6);
}

TEST(TweenLifetime, ATweenDiesWithItsTargetWithoutCompleting) {
    Engine engine;
    RectTransform& rect = makeRect(engine, "Bar", {0, 0});
    bool completed = false;
    Tween t = tween::anchorPosX(rect, 100, 1.0f).onComplete([&] { completed = true; });
    runFrames(engine, 3, kDt);
    rect.gameObject().destroy();
    EXPECT_FALSE(t.isActive()) << "the tween is over once its target is dead, before the frame runs";
    runFrames(engine, 10, kDt);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.service<Tweens>().activeCount(), 0u);
    // The handle of a dead tween is harmless.
    t.setEase(Ease::InQuad).setDelay(1).onComplete([] {});
    // On a live tween this would jump to the end and run the completion; here the flag has to stay
    // false.
    t.kill(true);
    EXPECT_FALSE(completed);
}

TEST(TweenLifetime, AnOldHandleNeverReachesTheTweenThatReusedItsSlot) {
    Engine engine;
    RectTransform& rect = makeRect(engine, "Bar", {0, 0});
    // Lasts a single frame, so it is over before the next tween is created and its slot can be
    // taken again.
    Tween old = tween::anchorPosX(rect, 10, 0.1f);
    runFrames(engine, 2, kDt);
    ASSERT_FALSE(old.isActive());
    Tween fresh = tween::anchorPosX(rect, 100, 1.0f);
    old.kill();
    // If this reached the new tween, its start would be put off by 5 s and x would still be 10
    // after the frames below.
    old.setDelay(5);
    EXPECT_TRUE(fresh.isActive());
    runFrames(engine, 10, kDt);
    EXPECT_EQ(rect.anchoredPosition().x, 100);
}

TEST(TweenLifetime, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float x;
        bool completed;
    };
    // Both cases are killed at 0.3 s with x at 30. A plain kill leaves it there without a
    // completion; kill(true) sets 100 and runs the callback.
    for (const Case& c : {Case{false, 30, false}, Case{true, 100, true}}) {
        SCOPED_TRACE(c.complete);
        Engine engine;
        RectTransform& rect = makeRect(engine, "Bar", {0, 0});
        bool completed = false;
        Tween t = tween::anchorPosX(rect, 100, 1.0f).onComplete([&] { completed = true; });
        runFrames(engine, 3, kDt);
        t.kill(c.complete);
        // Further frames show that nothing moves the rectangle after the kill.
        runFrames(engine, 3, kDt);
        EXPECT_NEAR(rect.anchoredPosition().x, c.x, 1e-3f);
        EXPECT_EQ(completed, c.completed);
        EXPECT_FALSE(t.isActive());
    }
}

TEST(TweenLifetime, KillTweensOfStopsOnlyThatTargetsTweens) {
    Engine engine;
    RectTransform& a = makeRect(engine, "A", {0, 0});
    RectTransform& b = makeRect(engine, "B", {0, 0});
    tween::anchorPosX(a, 100, 1.0f);
    tween::scale(a, {2, 2, 2}, 1.0f);
    tween::anchorPosX(b, 100, 1.0f);
    runFrames(engine, 2, kDt);
    // Returns how many tweens were stopped: the move and the scale of a, but not the move of b.
    EXPECT_EQ(engine.service<Tweens>().killTweensOf(a), 2);
    runFrames(engine, 10, kDt);
    // a stays where 0.2 s had brought it, while b runs on to its end.
    EXPECT_NEAR(a.anchoredPosition().x, 20, 1e-3f);
    EXPECT_EQ(b.anchoredPosition().x, 100);
}

TEST(TweenLifetime, ACompletionMayStartTheNextTweenWhichRunsFromTheNextFrame) {
    Engine engine;
    RectTransform& rect = makeRect(engine, "Bar", {0, 0});
    std::vector<double> done;
    tween::anchorPosX(rect, 100, 0.3f).onComplete([&] {
        done.push_back(engine.time().time);
        // Many more records, so the array under the running pass has to grow.
        for (int i = 0; i < 64; ++i)
            tween::scale(rect, {1, 1, 1}, 0.1f);
        // Started inside the frame at 0.3 s, it first advances in the next one and so ends at 0.6
        // s. Advancing it in the same pass would end it a frame early, at 0.5 s.
        tween::anchorPosY(rect, 50, 0.3f).onComplete([&] { done.push_back(engine.time().time); });
    });
    runFrames(engine, 10, kDt);
    // Must stop the test on a mismatch, because the lines below index into the list.
    ASSERT_EQ(done.size(), 2u);
    EXPECT_NEAR(done[0], 0.3, 1e-6);
    EXPECT_NEAR(done[1], 0.6, 1e-6);
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{100, 50}));
}

} // namespace
} // namespace vexo
