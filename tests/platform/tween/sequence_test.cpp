/*
 * Builds tween sequences on a fresh engine, steps it in fixed frames and checks when the timeline
 * reaches its tweens, intervals and callbacks. A test chains its items onto a sequence tied to an
 * owner rectangle, runs frames, then reads back rectangle values, flags set by callbacks, or a
 * list of recorded events. Item times are whole multiples of the frame step, so an item falls due
 * on a frame that can be named in advance. The callbacks hold references to locals of the test,
 * which therefore have to outlive the stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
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

constexpr double kDt = 0.05;

// Steps frames of kDt until `done` or the time limit; returns the game time it happened at.
double runUntil(Engine& engine, const bool& done, double limit = 10.0) {
    // The flag is changed by a callback inside step(), so it is read again before another frame is
    // run.
    while (!done && engine.time().time < limit)
        engine.step(kDt);
    // A timeout gives -1, which can't match an expected completion time.
    return done ? engine.time().time : -1.0;
}

TEST(TweenSequence, IntervalsBeforeAndAfterPlaceTheTweenAndTheEnd) {
    Engine engine;
    RectTransform& star = makeRect(engine, "Star");
    star.setLocalScale({0, 0, 0});
    bool completed = false;
    // Two prepended intervals push the scale back to 0.4 s; it ends at 0.8 s and the appended
    // interval moves the end to 0.2 + 0.2 + 0.4 + 0.3 = 1.1 s.
    Sequence seq = tween::sequence(star)
                       .append(tween::scale(star, {1, 1, 1}, 0.4f))
                       .prependInterval(0.2f)
                       .prependInterval(0.2f)
                       .appendInterval(0.3f)
                       .onComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(seq.duration(), 1.1f);
    runFrames(engine, 8, kDt); // 0.4 s: the scale begins
    EXPECT_EQ(star.localScale().x, 0.0f);
    runFrames(engine, 4, kDt); // 0.6 s
    // 0.2 s into a 0.4 s tween is half the way from 0 to 1.
    EXPECT_NEAR(star.localScale().x, 0.5f, 1e-4f);
    runFrames(engine, 4, kDt); // 0.8 s
    EXPECT_EQ(star.localScale().x, 1.0f);
    // The tween is finished, but the trailing interval still holds back the sequence's own
    // completion.
    EXPECT_FALSE(completed);
    // The result is absolute game time, not the 0.3 s that were left to run.
    EXPECT_NEAR(runUntil(engine, completed), 1.1, 1e-6);
}

TEST(TweenSequence, TimeScaleZeroHoldsTheWholeTimeline) {
    Engine engine;
    RectTransform& bar = makeRect(engine, "Bar");
    bool completed = false;
    tween::sequence(bar)
        .prependInterval(0.2f)
        .append(tween::anchorPosX(bar, 100, 0.4f))
        .appendInterval(0.3f)
        .onComplete([&] { completed = true; });
    // The move runs from 0.2 s to 0.6 s, so the pause below catches it in the middle.
    runFrames(engine, 8, kDt); // 0.4 s of game time
    const float x = bar.anchoredPosition().x;
    engine.setTimeScale(0.0f);
    runFrames(engine, 40, kDt); // two seconds paused
    EXPECT_EQ(bar.anchoredPosition().x, x);
    EXPECT_FALSE(completed);
    // runUntil counts its limit in game time, so the scale has to be above zero again before the
    // call: at zero neither the flag nor the time would change and the loop would not end.
    engine.setTimeScale(1.0f);
    // Game time stood still during the pause, so the gap between the two clocks is its length.
    // Both are checked at the end: 0.9 s of game time, and the same plus the gap on the unscaled
    // clock.
    const double pausedFor = engine.time().unscaledTime - engine.time().time;
    EXPECT_NEAR(runUntil(engine, completed), 0.9, 1e-6);
    EXPECT_NEAR(engine.time().unscaledTime, 0.9 + pausedFor, 1e-6);
}

TEST(TweenSequence, StarsShowOneAfterAnotherOnEachCompletion) {
    // Two prepended 0.2 s intervals, then three 0.4 s scales, each completion starting the
    // next star.
    Engine engine;
    RectTransform& owner = makeRect(engine, "Stars");
    std::vector<RectTransform*> stars = {&makeRect(engine, "S0"), &makeRect(engine, "S1"), &makeRect(engine, "S2")};
    std::vector<std::pair<int, double>> shown;
    Sequence seq = tween::sequence(owner).prependInterval(0.2f).prependInterval(0.2f);
    for (int i = 0; i < 3; ++i) {
        stars[i]->setLocalScale({3, 3, 3});
        // The index is captured by value because the callback runs long after the loop variable is
        // gone; the other captures are locals that outlive the frames.
        seq.append(tween::scale(*stars[i], {1, 1, 1}, 0.4f).setEase(Ease::InBounce).onComplete([&, i] {
            shown.emplace_back(i + 1, engine.time().time);
        }));
    }
    runFrames(engine, 60, kDt);
    ASSERT_EQ(shown.size(), 3u);
    // The first star ends at 0.2 + 0.2 + 0.4 = 0.8 s and the following ones 0.4 s apart.
    EXPECT_NEAR(shown[0].second, 0.8, 1e-6);
    EXPECT_NEAR(shown[1].second, 1.2, 1e-6);
    EXPECT_NEAR(shown[2].second, 1.6, 1e-6);
    for (RectTransform* star : stars)
        EXPECT_EQ(star->localScale(), Vec3::one());
}

TEST(TweenSequence, JoinInsertAndCallbacksLandAtTheirTimes) {
    Engine engine;
    RectTransform& a = makeRect(engine, "A");
    RectTransform& b = makeRect(engine, "B");
    RectTransform& c = makeRect(engine, "C");
    std::vector<std::string> events;
    // Makes a callback that records its label with the game time in hundredths of a second. Adding
    // 0.5 before the cut to int rounds, so a summed time just under 0.25 s still reads "@25".
    auto note = [&](std::string what) {
        return [&events, &engine, what] { events.push_back(what + "@" + std::to_string(int(engine.time().time * 100 + 0.5))); };
    };
    // A join starts together with the item appended before it: b runs beside a from 0, and c
    // starts with the interval at 0.5 s. c lasts until 1.0 s, beyond the interval's end at 0.75 s,
    // and so sets the end of the sequence. insertCallback takes an absolute time and doesn't move
    // the other items.
    tween::sequence(a)
        .append(tween::anchorPosX(a, 100, 0.5f).onComplete(note("a")))
        .join(tween::anchorPosX(b, 100, 0.25f).onComplete(note("b")))
        .appendCallback(note("callback"))
        .appendInterval(0.25f)
        .join(tween::anchorPosX(c, 100, 0.5f).onComplete(note("c")))
        .insertCallback(0.1f, note("early"))
        .onComplete(note("end"));
    runFrames(engine, 30, kDt);
    // The order counts as well as the times: at 0.5 s the completion of a comes before the
    // callback appended after it, and at 1.0 s c comes before the end.
    const std::vector<std::string> expected = {"early@10", "b@25", "a@50", "callback@50", "c@100", "end@100"};
    EXPECT_EQ(events, expected);
}

TEST(TweenSequence, ATweenStartsFromWhereItsTargetIsWhenTheTimelineReachesIt) {
    // The exit dialog: bar down, then a pause, then the games panel across from its x.
    Engine engine;
    RectTransform& topBar = makeRect(engine, "TopBar", {10, 0});
    RectTransform& hotGames = makeRect(engine, "HotGames", {-500, 40});
    bool questionShown = false;
    tween::sequence(topBar)
        .append(tween::anchorPos(topBar, {10, -220}, 0.6f).setEase(Ease::OutBounce).onComplete([&] { questionShown = true; }))
        .appendInterval(1.0f)
        .append(tween::anchorPosX(hotGames, 0, 0.6f).setEase(Ease::OutBounce));
    runFrames(engine, 12, kDt); // 0.6 s
    EXPECT_TRUE(questionShown);
    EXPECT_EQ(topBar.anchoredPosition(), (Vec2{10, -220}));
    EXPECT_EQ(hotGames.anchoredPosition().x, -500) << "not moved by the timeline before its turn";
    // Moved while its tween is still waiting; the slide has to begin from here and not from the
    // -500 it had when the sequence was built.
    hotGames.setAnchoredPosition({-300, 40});
    runFrames(engine, 26, kDt); // 1.9 s: 0.3 s into the slide
    // The slide starts at 0.6 + 1.0 = 1.6 s, so 1.9 s is half of its 0.6 s. OutBounce gives
    // 0.765625 there, hence x = -300 + 229.6875 = -70.3125.
    EXPECT_NEAR(hotGames.anchoredPosition().x, -300 + 300 * evaluate(Ease::OutBounce, 0.5f), 1e-2f);
    runFrames(engine, 6, kDt);
    EXPECT_EQ(hotGames.anchoredPosition(), (Vec2{0, 40}));
}

TEST(TweenSequence, DiesWithItsOwnerAndSkipsATweenWhoseTargetDied) {
    struct Case {
        const char* name;
        const char* destroy;
        bool completed;
        // Where the second tween's target must end: 0 if that tween never played, 100 if it did.
        float lastX;
    };
    const Case cases[] = {
        {"owner dies: nothing more plays", "Owner", false, 0},
        {"a tween's target dies: the rest plays on", "First", true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        RectTransform& owner = makeRect(engine, "Owner");
        RectTransform& first = makeRect(engine, "First");
        RectTransform& last = makeRect(engine, "Last");
        bool completed = false;
        bool firstCompleted = false;
        tween::sequence(owner)
            .append(tween::anchorPosX(first, 100, 0.5f).onComplete([&] { firstCompleted = true; }))
            .append(tween::anchorPosX(last, 100, 0.5f))
            .onComplete([&] { completed = true; });
        // 0.2 s, so the first tween is under way when its target or the owner is destroyed.
        runFrames(engine, 4, kDt);
        engine.find(c.destroy)->destroy();
        runFrames(engine, 30, kDt);
        // Holds in both cases: a tween that is cut off does not report completion, even when the
        // sequence goes on to complete.
        EXPECT_FALSE(firstCompleted);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(last.anchoredPosition().x, c.lastX);
        EXPECT_EQ(engine.service<Tweens>().activeCount(), 0u);
    }
}

TEST(TweenSequence, KillCompletePlaysEverythingInOrderAtOnce) {
    Engine engine;
    RectTransform& a = makeRect(engine, "A");
    std::vector<std::string> events;
    Sequence seq = tween::sequence(a)
                       .append(tween::anchorPosX(a, 100, 1.0f).onComplete([&] { events.push_back("tween"); }))
                       .appendCallback([&] { events.push_back("callback"); })
                       .onComplete([&] { events.push_back("end"); });
    runFrames(engine, 2, kDt);
    // At 0.1 s most of the timeline is still ahead; kill(true) jumps the tween to its end value
    // and runs the remaining callbacks in timeline order before it returns.
    seq.kill(true);
    EXPECT_EQ(a.anchoredPosition().x, 100);
    EXPECT_EQ(events, (std::vector<std::string>{"tween", "callback", "end"}));
    EXPECT_FALSE(seq.isActive());
    runFrames(engine, 2, kDt);
    // Later frames must not fire the same callbacks a second time.
    EXPECT_EQ(events.size(), 3u);
}

TEST(TweenSequence, ATweenBelongsToOneSequenceAndNeverRunsOnItsOwnInside) {
    Engine engine;
    RectTransform& a = makeRect(engine, "A");
    Tween move = tween::anchorPosX(a, 100, 0.5f);
    Sequence first = tween::sequence(a).appendInterval(1.0f).append(move);
    // The tween is already taken by the first sequence, so this append adds nothing and the
    // duration stays 0.
    Sequence second = tween::sequence(a).append(move);
    EXPECT_FLOAT_EQ(second.duration(), 0.0f);
    // After 0.5 s a tween running on its own would already have arrived at 100.
    runFrames(engine, 10, kDt);
    EXPECT_EQ(a.anchoredPosition().x, 0) << "held until the first sequence reaches it";
    // 1.5 s in total: the 1.0 s interval plus the 0.5 s tween.
    runFrames(engine, 20, kDt);
    EXPECT_EQ(a.anchoredPosition().x, 100);
    EXPECT_FALSE(first.isActive());
}

TEST(TweenSequence, ACallbackThatKillsItsSequenceOrOwnerStopsTheRest) {
    struct Case {
        const char* name;
        std::function<void(Sequence&, RectTransform&)> stop;
    };
    const Case cases[] = {
        {"kills the sequence", [](Sequence& seq, RectTransform&) { seq.kill(); }},
        {"destroys the owner", [](Sequence&, RectTransform& owner) { owner.gameObject().destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        RectTransform& owner = makeRect(engine, "Dialog");
        RectTransform& a = makeRect(engine, "A");
        // Declared before it is built because the stopping callback captures it by reference; the
        // assignment has filled it by the time that callback runs at 0.2 s.
        Sequence seq;
        bool later = false, completed = false;
        seq = tween::sequence(owner)
                  .appendInterval(0.2f)
                  .appendCallback([&] { c.stop(seq, owner); })
                  .appendCallback([&] { later = true; })
                  .append(tween::anchorPosX(a, 100, 0.2f))
                  .onComplete([&] { completed = true; });
        runFrames(engine, 20, kDt);
        // This callback is due at the same 0.2 s as the one that stops the sequence, so the
        // sequence has to notice its end between two callbacks of one frame.
        EXPECT_FALSE(later);
        EXPECT_FALSE(completed);
        EXPECT_EQ(a.anchoredPosition().x, 0);
        EXPECT_EQ(engine.service<Tweens>().activeCount(), 0u);
    }
}

} // namespace
} // namespace vexo
