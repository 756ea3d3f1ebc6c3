/*
 * Checks that the engine's version counter differs after an edit to the object tree and holds
 * still while frames merely run. The first test takes its edits from a table and applies each to a
 * fresh engine, reading the counter just before and just after. The second covers the opposite
 * fault, a counter that moves for no reason.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo {
namespace {

class Plain : public Component {};

// Every change that look-ups by path, type or name can see moves the version on, so a
// driver condition that keeps its look-up while the version stays never misses one.
TEST(HierarchyVersion, EveryChangeALookUpCanSeeMovesItOn) {
    const struct {
        const char* name;
        std::function<void(Engine&, GameObject& a, GameObject& b)> change;
    } cases[] = {
        {"create", [](Engine& e, GameObject&, GameObject&) { e.createObject("C"); }},
        {"add a component", [](Engine&, GameObject& a, GameObject&) { a.addComponent<Plain>(); }},
        {"deactivate", [](Engine&, GameObject& a, GameObject&) { a.setActive(false); }},
        {"disable a component", [](Engine&, GameObject& a, GameObject&) { a.getComponent<Plain>()->setEnabled(false); }},
        {"destroy an object", [](Engine&, GameObject& a, GameObject&) { a.destroy(); }},
        {"destroy a component", [](Engine& e, GameObject& a, GameObject&) { e.destroy(*a.getComponent<Plain>()); }},
        {"rename", [](Engine&, GameObject& a, GameObject&) { a.setName("Renamed"); }},
        {"reparent", [](Engine&, GameObject& a, GameObject& b) { a.setParent(&b); }},
        {"reorder", [](Engine&, GameObject& a, GameObject&) { a.setAsLastSibling(); }},
        {"keep across loads", [](Engine& e, GameObject& a, GameObject&) { e.dontDestroyOnLoad(a); }},
    };
    for (const auto& c : cases) {
        Engine engine;
        GameObject& a = engine.createObject("A");
        a.addComponent<Plain>();
        // B gives "reparent" a target and "reorder" an effect: without it A would already be the
        // last sibling.
        GameObject& b = engine.createObject("B");
        // The set-up is given a frame to settle, so its own changes are not credited to the case.
        test::runFrames(engine, 1);
        const uint64_t before = engine.hierarchyVersion();
        c.change(engine, a, b);
        // No frame runs between the change and this check, so even a destroy must move the version
        // at once.
        EXPECT_NE(engine.hierarchyVersion(), before) << c.name;
    }
}

TEST(HierarchyVersion, PlainFramesLeaveItAlone) {
    Engine engine;
    engine.createObject("A").addComponent<Plain>();
    test::runFrames(engine, 1);
    const uint64_t before = engine.hierarchyVersion();
    test::runFrames(engine, 10);
    EXPECT_EQ(engine.hierarchyVersion(), before);
}

} // namespace
} // namespace vexo
