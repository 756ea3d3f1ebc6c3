/*
 * Checks how components are found by type, first on one object through getComponent, then across
 * the engine through registeredOfType. The registry is held against findObjectsOfType, which
 * serves as the reference for what must be in it. Both walks are reduced to names so they can be
 * compared, and sorted where only the content counts, because the registry promises wake order and
 * the scene walk need not follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo {
namespace {

// Hero is a Body, so a search for Body must return both kinds, while Unrelated must never turn up
// in one.
class Body : public Component {};
class Hero : public Body {};
class Unrelated : public Component {};
// An interface beside Component, so its base sits away from the component's address.
class Hittable {
public:
    virtual ~Hittable() = default;
    virtual int hit() = 0;
};
class Crate : public Component, public Hittable {
public:
    int hit() override { return ++hits; }
    int hits = 0;
};

TEST(ComponentTypes, LookUpFindsSubclassesAndInterfacesAtTheirOwnAddress) {
    Engine engine;
    GameObject& o = engine.createObject("O");
    Hero& hero = o.addComponent<Hero>();
    Crate& crate = o.addComponent<Crate>();
    // Asked twice: the second answer comes from the table the first one filled.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o.getComponent<Body>(), &hero);
        EXPECT_EQ(o.getComponent<Hero>(), &hero);
        EXPECT_EQ(o.getComponent<Unrelated>(), nullptr);
        // The cast must shift the pointer to the Hittable part of the crate. Calling hit() through
        // it proves the shift, and the count of 1, then 2, shows that both rounds reach the same
        // crate.
        Hittable* h = o.getComponent<Hittable>();
        ASSERT_EQ(h, static_cast<Hittable*>(&crate));
        EXPECT_EQ(h->hit(), round + 1);
        EXPECT_EQ(o.getComponents<Component>().size(), 3u); // with the Transform
    }
}

// Asks the engine for the registry anew on each call, so the names show its state at that moment,
// in its own order.
std::vector<std::string> walk(Engine& engine) {
    std::vector<std::string> names;
    for (Body& b : engine.registeredOfType<Body>())
        names.push_back(b.name());
    return names;
}

std::vector<std::string> sceneWalk(Engine& engine) {
    std::vector<std::string> names;
    for (Body* b : engine.findObjectsOfType<Body>())
        names.push_back(b->name());
    return names;
}

using Names = std::vector<std::string>;

struct Made {
    GameObject *a, *b, *c, *off;
};

// The registry holds what the scene walk finds, in the order the components woke, through
// every change of the hierarchy, whether it was first asked for before or after.
TEST(TypeRegistry, HoldsWhatTheSceneWalkFindsInWakeOrder) {
    struct Case {
        const char* name;
        std::function<void(Engine&, Made&)> change;
        Names expected;
    };
    const Case cases[] = {
        {"as made", [](Engine&, Made&) {}, {"A", "B", "C"}},
        {"deactivated", [](Engine&, Made& m) { m.b->setActive(false); }, {"A", "C"}},
        {"back in its place after a sweep",
         [](Engine& e, Made& m) {
             // B leaves, a frame sweeps it from the list, and Off wakes before B returns. B still
             // takes its old place because it woke earlier; appending it on return would give A,
             // C, Off, B.
             m.b->setActive(false);
             test::runFrames(e, 1);
             m.off->setActive(true);
             m.b->setActive(true);
         },
         {"A", "B", "C", "Off"}},
        {"disabled still counts", [](Engine&, Made& m) { m.a->getComponent<Body>()->setEnabled(false); }, {"A", "B", "C"}},
        {"destroyed at once", [](Engine&, Made& m) { m.c->destroy(); }, {"A", "B"}},
        {"component destroyed", [](Engine& e, Made& m) { e.destroy(*m.a->getComponent<Body>()); }, {"B", "C"}},
        {"woken on activation", [](Engine&, Made& m) { m.off->setActive(true); }, {"A", "B", "C", "Off"}},
        {"a child woken later", [](Engine& e, Made& m) { e.createObject("Kid", m.a).addComponent<Hero>(); }, {"A", "B", "C", "Kid"}},
        {"reordered siblings keep wake order", [](Engine&, Made& m) { m.a->setAsLastSibling(); }, {"A", "B", "C"}},
    };
    // Asked first, the registry exists already and must follow the change; otherwise it is first
    // asked for once the change is done. Both ways must give the same list.
    for (bool askFirst : {true, false})
        for (const Case& c : cases) {
            Engine engine;
            // Braced initializers are evaluated from left to right, so A, B and C are created in
            // that order.
            Made m{&engine.createObject("A"), &engine.createObject("B"), &engine.createObject("C"), nullptr};
            m.a->addComponent<Body>();
            m.b->addComponent<Hero>();
            m.c->addComponent<Body>();
            engine.createObject("D").addComponent<Unrelated>();
            m.off = &engine.createObject("Off");
            // Inactive before its Body is added, so that Body wakes only if a case activates the
            // object, and then after A, B and C.
            m.off->setActive(false);
            m.off->addComponent<Body>();
            if (askFirst)
                walk(engine);
            c.change(engine, m);
            EXPECT_EQ(walk(engine), c.expected) << c.name << (askFirst ? " (asked first)" : "");
            Names scene = sceneWalk(engine), mine = walk(engine);
            std::sort(scene.begin(), scene.end());
            std::sort(mine.begin(), mine.end());
            EXPECT_EQ(mine, scene) << c.name;
            test::runFrames(engine, 2); // swept: what died is gone from memory and from the list
            EXPECT_EQ(walk(engine), c.expected) << c.name << " after the frame";
        }
}

TEST(TypeRegistry, AWalkSkipsWhatDiesDuringItAndLeavesNewcomersToTheNext) {
    Engine engine;
    for (const char* name : {"A", "B", "C"})
        engine.createObject(name).addComponent<Body>();
    Names seen;
    // The list changes under the loop: at A, B dies and New joins. The walk must survive both,
    // skip B though it has not been reached yet, and stop before New.
    for (Body& b : engine.registeredOfType<Body>()) {
        seen.push_back(b.name());
        if (b.name() == "A") {
            engine.find("/B")->destroy();
            engine.createObject("New").addComponent<Body>();
        }
    }
    EXPECT_EQ(seen, (Names{"A", "C"}));
    EXPECT_EQ(walk(engine), (Names{"A", "C", "New"}));
}

TEST(TypeRegistry, VersionMovesOnJoinAndLeaveOnly) {
    Engine engine;
    GameObject& a = engine.createObject("A");
    a.addComponent<Body>();
    // Versions are compared only for being equal or different, so the test relies on no starting
    // value or step.
    const uint64_t start = engine.registeredOfType<Body>().version();
    // Another type joining, a rename and a passing frame all leave the set of Body components as
    // it was.
    engine.createObject("U").addComponent<Unrelated>();
    a.setName("Renamed");
    test::runFrames(engine, 1);
    EXPECT_EQ(engine.registeredOfType<Body>().version(), start);
    a.setActive(false);
    const uint64_t left = engine.registeredOfType<Body>().version();
    EXPECT_NE(left, start);
    a.setActive(true);
    // Compared with the version after leaving: coming back is a change of its own, even though the
    // list again holds just A.
    EXPECT_NE(engine.registeredOfType<Body>().version(), left);
}

} // namespace
} // namespace vexo
