/*
 * Drives an Engine frame by frame and compares the hooks that ran with a literal list, so both
 * their order and their number are fixed. Recorder components append entries such as "R.awake" to
 * a Journal that the test owns, and runFrames moves time on. Where only later hooks matter, the
 * test runs a frame to settle the object and then clears the journal. Each Journal is declared
 * before its Engine and so outlives it, since recorders write into it for as long as they live.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::Journal;
using test::Recorder;
using test::runFrames;

TEST(EngineLifecycle, SceneLoadWakesEveryObjectInCreationOrderThenStartsThenUpdates) {
    Journal j;
    Engine engine;
    // The builder runs when the scene loads, not when it is registered, so what it captures by
    // reference must still be alive then.
    engine.registerScene("Level", [&](Engine& e) {
        GameObject& a = e.createObject("A");
        a.addComponent<Recorder>(j, "A");
        GameObject& b = e.createObject("B", &a);
        b.addComponent<Recorder>(j, "B");
        // Built objects are not woken while the builder runs.
        j.push_back("built");
    });
    engine.loadScene("Level");
    runFrames(engine, 1); // the load happens at the end of this frame
    runFrames(engine, 1);
    // Awake and onEnable come as a pair for each object, while start, update and lateUpdate each
    // pass over both objects before the next kind begins. The parent A comes before its child B
    // throughout.
    const Journal expected = {"built",      "A.awake",  "A.onEnable", "B.awake",     "B.onEnable",
                              "A.start",    "B.start",  "A.update",   "B.update",    "A.lateUpdate",
                              "B.lateUpdate"};
    EXPECT_EQ(j, expected);
    EXPECT_EQ(engine.activeScene().name(), "Level");
}

TEST(EngineLifecycle, ActivationDeactivationAndDestroyFollowOneOrder) {
    // `expected` holds only what `act` and the one frame after it cause; the hooks of the set-up
    // are cleared first.
    struct Case {
        const char* name;
        std::function<void(Engine&, GameObject&)> act;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"deactivate then reactivate",
         [](Engine& e, GameObject& o) {
             // Two switches within one frame do not cancel out: each runs its hook.
             o.setActive(false);
             o.setActive(true);
         },
         {"R.onDisable", "R.onEnable"}},
        {"disable the component",
         [](Engine& e, GameObject& o) { o.getComponent<Recorder>()->setEnabled(false); },
         {"R.onDisable"}},
        {"destroy: hooks run at the end of the frame",
         [](Engine& e, GameObject& o) { o.destroy(); },
         {"R.onDisable", "R.onDestroy"}},
        {"destroy while inactive: no second onDisable",
         [](Engine& e, GameObject& o) {
             // The switch off has already given the one onDisable, so the destroy adds only
             // onDestroy.
             o.setActive(false);
             o.destroy();
         },
         {"R.onDisable", "R.onDestroy"}},
        {"parent deactivation reaches the child",
         [](Engine& e, GameObject& o) { o.parent()->setActive(false); },
         {"R.onDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        Engine engine;
        GameObject& parent = engine.createObject("P");
        GameObject& o = engine.createObject("O", &parent);
        // Without this, each frame would add update entries and bury the hooks under test.
        o.addComponent<Recorder>(j, "R").recordUpdates = false;
        // Lets awake, onEnable and start happen before the journal is cleared.
        runFrames(engine, 1);
        j.clear();
        c.act(engine, o);
        runFrames(engine, 1);
        EXPECT_EQ(j, c.expected);
    }
}

TEST(EngineLifecycle, ObjectCreatedInactiveWakesOnFirstActivationOnly) {
    Journal j;
    Engine engine;
    GameObject& o = engine.createObject("O");
    // Must come before addComponent, which would wake the component at once on an active object.
    o.setActive(false);
    o.addComponent<Recorder>(j, "R").recordUpdates = false;
    runFrames(engine, 3);
    EXPECT_TRUE(j.empty());
    o.setActive(true);
    runFrames(engine, 1);
    o.setActive(false);
    o.setActive(true);
    // The first three belong to the first activation. Switching off and on again repeats only
    // onDisable and onEnable, never awake or start.
    const Journal expected = {"R.awake", "R.onEnable", "R.start", "R.onDisable", "R.onEnable"};
    EXPECT_EQ(j, expected);
}

// A type that registers itself somewhere must be found there by its own awake, which an
// active object runs inside addComponent.
TEST(EngineLifecycle, AnAttachedHookHearsItsEngineBeforeTheComponentWakes) {
    struct Registering : Component {
        Journal* journal = nullptr;
        // Null until the hook runs, so a match with the engine shows both that the hook ran and
        // that engine() already answered inside it.
        Engine* seen = nullptr;
        explicit Registering(Journal& j) : journal(&j) {}
        void attachedToObject() {
            seen = &engine();
            journal->push_back("attached");
        }
        void awake() override { journal->push_back("awake"); }
    };
    Journal j;
    Engine engine;
    const Registering& r = engine.createObject("O").addComponent<Registering>(j);
    EXPECT_EQ(r.seen, &engine);
    EXPECT_EQ(j, (Journal{"attached", "awake"}));
}

TEST(EngineLifecycle, DisabledComponentStillAwakesButStartsOnlyWhenEnabled) {
    Journal j;
    Engine engine;
    GameObject& o = engine.createObject("O");
    o.setActive(false);
    Recorder& r = o.addComponent<Recorder>(j, "R");
    r.recordUpdates = false;
    // Disabled while its object is still inactive, so it was never enabled and no onDisable is
    // expected in the journal.
    r.setEnabled(false);
    o.setActive(true);
    runFrames(engine, 2);
    r.setEnabled(true);
    runFrames(engine, 1);
    const Journal expected = {"R.awake", "R.onEnable", "R.start"};
    EXPECT_EQ(j, expected);
}

// The object is active, so addComponent has already run awake and onEnable when `before` is
// called; only start is still waiting for the first frame. That is why even the "left disabled"
// case records an onEnable and an onDisable, but no start.
TEST(EngineLifecycle, TogglesBeforeTheFirstFrameStartOnceAndDestroyDisablesFirst) {
    struct Case {
        const char* name;
        void (*before)(Recorder&);
        Journal expected;
    };
    const Case cases[] = {
        {"enable, disable, enable", [](Recorder& r) { r.setEnabled(false); r.setEnabled(true); },
         {"R.awake", "R.onEnable", "R.onDisable", "R.onEnable", "R.start", "R.onDisable", "R.onDestroy"}},
        {"left disabled", [](Recorder& r) { r.setEnabled(false); },
         {"R.awake", "R.onEnable", "R.onDisable", "R.onDestroy"}},
        {"component destroyed", [](Recorder& r) { r.engine().destroy(r); },
         {"R.awake", "R.onEnable", "R.onDisable", "R.onDestroy"}},
    };
    for (const Case& c : cases) {
        Journal j;
        Engine engine;
        GameObject& o = engine.createObject("O");
        Recorder& r = o.addComponent<Recorder>(j, "R");
        r.recordUpdates = false;
        c.before(r);
        runFrames(engine, 2);
        // A recorder that is already disabled gets onDestroy without a second onDisable, and one
        // destroyed earlier by itself hears nothing more.
        o.destroy();
        runFrames(engine, 1);
        EXPECT_EQ(j, c.expected) << c.name;
    }
}

TEST(EngineLifecycle, DestroyEndsLivenessAtOnceAndDeletesAtEndOfFrame) {
    Journal j;
    Engine engine;
    GameObject& o = engine.createObject("O");
    Recorder& r = o.addComponent<Recorder>(j, "R");
    // Both refs must turn empty inside destroy(), although the hooks have not yet run and the
    // objects are deleted only at the end of the frame.
    Ref<Recorder> ref(r);
    Ref<GameObject> objectRef(o);
    runFrames(engine, 1);
    j.clear();
    o.destroy();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(engine.find("O"), nullptr);
    EXPECT_TRUE(j.empty()) << "hooks wait for the end of the frame";
    runFrames(engine, 1);
    const Journal expected = {"R.onDisable", "R.onDestroy"};
    EXPECT_EQ(j, expected) << "no update after destroy";
    EXPECT_TRUE(engine.activeScene().roots().empty());
}

// Creating and destroying the same kinds of object over and over invites the allocator to hand out
// an old address again. A Ref that trusted the address alone would then point at a stranger.
TEST(EngineLifecycle, RefStaysEmptyWhenTheMemoryIsReused) {
    Journal j;
    Engine engine;
    Ref<Recorder> stale;
    for (int round = 0; round < 50; ++round) {
        GameObject& o = engine.createObject("O");
        Recorder& r = o.addComponent<Recorder>(j, "R");
        if (round == 0)
            stale = Ref<Recorder>(r);
        // Round 0 is let through because the Ref has only just been taken and its recorder is
        // still alive.
        EXPECT_TRUE(round == 0 || !stale) << "a stale Ref came back to life in round " << round;
        o.destroy();
        runFrames(engine, 1);
    }
    EXPECT_FALSE(stale);
}

TEST(EngineLifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        Journal* j = nullptr;
        // Keeps later updates from adding one more recorder each frame.
        bool spawned = false;
        void update() override {
            if (!spawned) {
                spawned = true;
                gameObject().addComponent<Recorder>(*j, "New");
            }
        }
    };
    Journal j;
    Engine engine;
    GameObject& o = engine.createObject("O");
    o.addComponent<Spawner>().j = &j;
    runFrames(engine, 1);
    // Awake and onEnable run inside addComponent, in the middle of the update pass; even the
    // lateUpdate of that frame passes the newcomer by.
    EXPECT_EQ(j, Journal({"New.awake", "New.onEnable"})) << "no start or update in the frame it was added";
    j.clear();
    runFrames(engine, 1);
    EXPECT_EQ(j, Journal({"New.start", "New.update", "New.lateUpdate"}));
}

TEST(EngineLifecycle, SendMessageReachesEveryComponentThatAnswers) {
    struct Listener : Component {
        int* calls = nullptr;
        // Runs inside addComponent, before the test has set `calls`. The lambda captures `this`
        // and reads the pointer only when a message arrives, so setting it afterwards is early
        // enough.
        void awake() override { expose("PlayAnimation", [this] { ++*calls; }); }
    };
    Engine engine;
    int calls = 0;
    GameObject& o = engine.createObject("O");
    o.addComponent<Listener>().calls = &calls;
    o.addComponent<Listener>().calls = &calls;
    o.sendMessage("PlayAnimation");
    // A name that no component exposes is ignored, so the count stays at one call for each of the
    // two listeners.
    o.sendMessage("Nobody");
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace vexo
