/*
 * Checks the order, lifetime and re-entrancy rules of signals. Listeners write to a shared list or
 * count their calls, and the tests change the connections between emits or from inside a running
 * listener, then compare what was heard. The later tests tie listeners to scoped connections, to
 * objects of an engine and to the phases of its frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/base/signal.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

TEST(Signal, CallsInConnectionOrderAndDisconnectsById) {
    Signal<int> s;
    std::vector<std::string> heard;
    const ConnectionId a = s.connect([&](int v) { heard.push_back(std::string("a").append(std::to_string(v))); });
    s.connect([&](int v) { heard.push_back(std::string("b").append(std::to_string(v))); });
    s.emit(1);
    EXPECT_TRUE(s.disconnect(a));
    EXPECT_FALSE(s.disconnect(a)) << "twice is no error, and says so";
    EXPECT_FALSE(s.isConnected(a));
    s.emit(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(s.size(), 1u);
    // The 0 returned here is the id of no connection, which is why the tests below can start their
    // id variables at 0.
    EXPECT_EQ(s.connect(nullptr), 0u) << "an empty listener is not connected";
    EXPECT_EQ(s.size(), 1u);
}

// An emit works on the list as it stood at its start: "second" is still called although "first"
// has just disconnected it, and "late" has to wait for the next emit. In that next emit "first"
// connects another "late", which is again not heard yet.
TEST(Signal, AnEmitRunsOverTheListenersItBeganWith) {
    Signal<> s;
    std::vector<std::string> heard;
    // Captured by reference, because the id is known only after the first listener, which uses it,
    // has been connected.
    ConnectionId second = 0;
    s.connect([&] {
        heard.push_back("first");
        s.disconnect(second);
        s.connect([&] { heard.push_back("late"); });
    });
    second = s.connect([&] { heard.push_back("second"); });
    s.emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    heard.clear();
    s.emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST(Signal, ANestedEmitSeesWhatTheOuterOneChanged) {
    Signal<int> s;
    std::vector<std::string> heard;
    ConnectionId b = 0;
    s.connect([&](int depth) {
        heard.push_back(std::string("a").append(std::to_string(depth)));
        if (depth == 0) {
            s.disconnect(b);
            s.emit(1);
        }
    });
    b = s.connect([&](int depth) { heard.push_back(std::string("b").append(std::to_string(depth))); });
    s.emit(0);
    // The inner emit began after b left; the outer one began with b.
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "a1", "b0"}));
}

// The first listener frees the signal in the middle of the emit. The emit must keep its listeners
// alive by itself, or calling "second" would read freed memory.
TEST(Signal, AListenerMayDestroyTheSignal) {
    auto s = std::make_unique<Signal<>>();
    std::vector<std::string> heard;
    s->connect([&] {
        heard.push_back("first");
        s.reset();
    });
    s->connect([&] { heard.push_back("second"); });
    s->emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST(Signal, AScopedConnectionDisconnectsWhenItDiesAndMayOutliveTheSignal) {
    Signal<> s;
    int calls = 0;
    {
        ScopedConnection c = s.connectScoped([&] { ++calls; });
        s.emit();
        // The move hands over the one connection: the second emit still counts, and the listener
        // goes when the scope ends, so the third emit leaves the count at 2.
        ScopedConnection moved = std::move(c);
        s.emit();
    }
    s.emit();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(s.empty());

    ScopedConnection survivor;
    {
        Signal<> shortLived;
        survivor = shortLived.connectScoped([&] { ++calls; });
    }
    survivor.reset(); // the Signal is gone: nothing to disconnect, nothing freed twice
}

TEST(Signal, AListenerOfADeadOwnerIsDroppedEvenDuringAnEmit) {
    Engine engine;
    struct Target : Component {
        int calls = 0;
    };
    GameObject& a = engine.createObject("A");
    GameObject& b = engine.createObject("B");
    Target& ta = a.addComponent<Target>();
    Target& tb = b.addComponent<Target>();
    Signal<> s;
    // A listener tied to an owner is checked just before its call. This differs from a plain
    // disconnect, which a running emit ignores: B dies in the first listener, so the second is
    // skipped in the same emit.
    s.connect(Ref<Object>(&ta), [&] {
        ++ta.calls;
        b.destroy(); // liveness of B ends now, its memory at the end of the frame
    });
    s.connect(Ref<Object>(&tb), [&] { ++tb.calls; });
    s.emit();
    EXPECT_EQ(ta.calls, 1);
    EXPECT_EQ(tb.calls, 0);
    EXPECT_EQ(s.size(), 1u);
    // B's memory goes in this frame; the signal must not touch it afterwards.
    runFrames(engine, 1);
    a.destroy();
    EXPECT_EQ(s.size(), 0u);
    s.emit();
}

TEST(Signal, PhaseHooksRunInFrameOrderUntilTheirConnectionGoes) {
    Engine engine;
    std::vector<std::string> heard;
    // The engine may have input hooks of its own, so the end of the test compares with this count
    // and not with zero.
    const size_t hooksOfEveryEngine = engine.phase(FramePhase::Input).size();
    // Connected in the reverse of frame order, so that the order heard can only come from the
    // phases.
    ScopedConnection end = engine.phase(FramePhase::EndOfFrame).connectScoped([&] { heard.push_back("end"); });
    ScopedConnection tweens = engine.phase(FramePhase::Tweens).connectScoped([&] { heard.push_back("tweens"); });
    ScopedConnection input = engine.phase(FramePhase::Input).connectScoped([&] { heard.push_back("input"); });
    runFrames(engine, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"input", "tweens", "end"}));
    heard.clear();
    tweens.reset();
    // Assigning an empty connection lets go of the old one, just as reset() does.
    end = {};
    runFrames(engine, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"input"}));
    input.reset();
    input.reset();
    EXPECT_EQ(engine.phase(FramePhase::Input).size(), hooksOfEveryEngine);
}

} // namespace
} // namespace vexo
