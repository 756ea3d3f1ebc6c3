/*
 * Runs an engine frame by frame and checks when named timed calls and coroutine routines act. A
 * component notes the game time at which its call fired or its routine resumed, and the tests
 * compare those notes with the number of frames run. Between runs of frames they change the time
 * scale, destroy or deactivate owners, or cancel calls. The last test covers the random ranges and
 * checks that equal seeds give equal sequences.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

struct Ticker : Component {
    std::vector<double> fired;
    std::vector<double> routineSteps;
    void awake() override {
        // Calls are found by name and an unknown name is refused, so this must have run by the
        // time a test invokes "tick" right after addComponent.
        expose("tick", [this] { fired.push_back(engine().time().time); });
    }
    Routine everyHalfSecond(int steps) {
        for (int i = 0; i < steps; ++i) {
            co_await seconds(0.5f);
            routineSteps.push_back(engine().time().time);
        }
    }
};

TEST(EngineTiming, TimedCallsAndRoutinesHoldAtTimeScaleZeroAndResumeAfter) {
    Engine engine;
    Ticker& t = engine.createObject("T").addComponent<Ticker>();
    t.invoke("tick", 1.0f);
    t.startRoutine(t.everyHalfSecond(2));
    runFrames(engine, 10, 0.1); // 1.0 s of game time
    EXPECT_EQ(t.fired.size(), 1u);
    EXPECT_EQ(t.routineSteps.size(), 2u);

    t.invokeRepeating("tick", 0.5f, 0.5f);
    t.startRoutine(t.everyHalfSecond(1));
    engine.setTimeScale(0.0f);
    runFrames(engine, 100, 0.1); // ten real seconds, no game time
    EXPECT_EQ(t.fired.size(), 1u);
    EXPECT_EQ(t.routineSteps.size(), 2u);
    EXPECT_TRUE(t.isInvoking("tick"));

    engine.setTimeScale(1.0f);
    // Five frames add 0.5 s to the held 1.0 s: the repeating call fires at 1.5, and its next turn
    // at 2.0 is not reached.
    runFrames(engine, 5, 0.1);
    EXPECT_EQ(t.fired.size(), 2u);
    EXPECT_EQ(t.routineSteps.size(), 3u);
    EXPECT_NEAR(t.fired.back(), 1.5, 1e-9);
}

TEST(EngineTiming, NothingRunsForADestroyedOrDeactivatedOwner) {
    Engine engine;
    Ticker& a = engine.createObject("A").addComponent<Ticker>();
    Ticker& b = engine.createObject("B").addComponent<Ticker>();
    bool aRan = false;
    a.invoke("tick", 0.2f);
    // The flag comes in as a parameter because coroutine parameters live in the coroutine's frame,
    // while captures would live in this temporary lambda, which is gone after the statement.
    a.startRoutine([](bool& ran) -> Routine {
        co_await seconds(0.2f);
        ran = true;
    }(aRan));
    b.startRoutine("steps", b.everyHalfSecond(5));
    // Taken before the destroy, since `a` itself must not be used once its object is gone.
    Ref<Ticker> aRef(a);
    a.gameObject().destroy();
    b.gameObject().setActive(false); // stops routines, keeps timed calls
    b.invoke("tick", 0.2f);
    // Three seconds pass both the 0.2 s waits and the 2.5 s that b's five steps would take.
    runFrames(engine, 30, 0.1);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(aRan);
    EXPECT_TRUE(b.routineSteps.empty());
    EXPECT_FALSE(b.isRoutineRunning("steps"));
    EXPECT_EQ(b.fired.size(), 1u) << "timed calls live as long as their component";
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST(EngineTiming, CancelInvokeAndRepeatingCalls) {
    Engine engine;
    Ticker& t = engine.createObject("T").addComponent<Ticker>();
    t.invokeRepeating("tick", 0.0f, 1.0f);
    runFrames(engine, 35, 0.1); // fires at 0.1 (first frame), then every second
    EXPECT_EQ(t.fired.size(), 4u);
    t.cancelInvoke("tick");
    EXPECT_FALSE(t.isInvoking("tick"));
    runFrames(engine, 30, 0.1);
    EXPECT_EQ(t.fired.size(), 4u);
    // A call that cancels itself while firing stays cancelled.
    t.expose("once", [&t] { t.cancelInvoke("once"); t.fired.push_back(-1); });
    t.invokeRepeating("once", 0.1f, 0.1f);
    // Ten frames would bring about ten firings if the cancel did not hold; the count grows by one.
    runFrames(engine, 10, 0.1);
    EXPECT_EQ(t.fired.size(), 5u);
    // An unknown name is refused with a line, not a crash.
    t.invoke("missing", 0.1f);
    EXPECT_FALSE(t.isInvoking("missing"));
}

TEST(EngineTiming, NamedRoutinesStopByNameAndWaitsOfEachKind) {
    Engine engine;
    Ticker& t = engine.createObject("T").addComponent<Ticker>();
    int frames = 0;
    bool flag = false;
    bool released = false;
    t.startRoutine("PlayText", [](int& n) -> Routine {
        while (true) {
            ++n;
            co_await nextFrame();
        }
    }(frames));
    t.startRoutine("waiter", [](bool& f, bool& out) -> Routine {
        co_await until([&f] { return f; });
        out = true;
    }(flag, released));
    EXPECT_EQ(frames, 1) << "a routine runs at once up to its first wait";
    runFrames(engine, 3);
    EXPECT_EQ(frames, 4);
    t.stopRoutine("PlayText");
    runFrames(engine, 3);
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(released);
    flag = true;
    runFrames(engine, 1);
    EXPECT_TRUE(released);
}

TEST(EngineTiming, RandomRangesFollowTheirRules) {
    Random r(42);
    for (int i = 0; i < 200000; ++i) {
        const int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        const float f = r.range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        const float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.next(), b.next());
}

} // namespace
} // namespace vexo
