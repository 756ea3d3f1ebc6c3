#include "platform/engine/timed_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

// "m" + number; appending keeps GCC 12's -Wrestrict from misfiring on literal + string.
std::string methodName(int m) {
    std::string name = "m";
    name += std::to_string(m);
    return name;
}

// Twenty methods that each note their name and the frame they fire in.
struct Caller : Component {
    std::vector<std::pair<int, int>>* fired = nullptr; // (frame, method)
    void awake() override {
        for (int m = 0; m < 20; ++m)
            expose(methodName(m), [this, m] { fired->emplace_back(engine().time().frameCount, m); });
    }
};

TEST(TimedCalls, ManyCallsFireFrameByFrameInDueThenScheduleOrder) {
    Engine engine;
    std::vector<std::pair<int, int>> fired;
    Caller& caller = engine.createObject("Caller").addComponent<Caller>();
    caller.fired = &fired;
    // Dues on a coarse grid, so many fall due together and ties show the schedule order.
    std::mt19937 random(11);
    struct Scheduled {
        float delay;
        int order;
        int method;
    };
    std::vector<Scheduled> scheduled;
    for (int i = 0; i < 600; ++i) {
        const Scheduled s{0.05f * static_cast<float>(random() % 40), i, static_cast<int>(random() % 20)};
        scheduled.push_back(s);
        caller.invoke(methodName(s.method), s.delay);
    }
    // Cancelled ones never fire, and their slots serve later calls.
    caller.cancelInvoke("m7");
    std::erase_if(scheduled, [](const Scheduled& s) { return s.method == 7; });
    for (int i = 0; i < 50; ++i) {
        const Scheduled s{0.05f * static_cast<float>(random() % 40), 600 + i, 7};
        scheduled.push_back(s);
        caller.invoke("m7", s.delay);
    }

    runFrames(engine, 25, 0.1);
    std::stable_sort(scheduled.begin(), scheduled.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.delay < b.delay; });
    std::vector<std::pair<int, int>> expected;
    for (const Scheduled& s : scheduled) {
        // Frame n ends at n * 0.1 s; a call fires in the first frame that reaches its due.
        int frame = 1;
        while (frame * 0.1 + 1e-7 < static_cast<double>(s.delay))
            ++frame;
        expected.emplace_back(frame, s.method);
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(engine.timedCalls().pendingCount(), 0u);
}

// A call that schedules another due at once: the new one waits for the next frame, and a
// repeating call keeps its period while the calls around it come and go.
struct Chain : Component {
    std::vector<std::string> log;
    int links = 0;
    void awake() override {
        expose("link", [this] {
            log.push_back("link " + std::to_string(engine().time().frameCount));
            if (++links < 3)
                invoke("link", 0.0f);
        });
        expose("beat", [this] { log.push_back("beat " + std::to_string(engine().time().frameCount)); });
    }
};

TEST(TimedCalls, CallsScheduledWhileFiringWaitForTheNextFrame) {
    Engine engine;
    Chain& chain = engine.createObject("Chain").addComponent<Chain>();
    chain.invokeRepeating("beat", 0.1f, 0.2f);
    chain.invoke("link", 0.1f);
    runFrames(engine, 5, 0.1);
    EXPECT_EQ(chain.log, (std::vector<std::string>{"beat 1", "link 1", "link 2", "link 3", "beat 3", "beat 5"}));
}

} // namespace
} // namespace vexo
