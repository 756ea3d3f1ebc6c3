/*
 * Checks which engine and which log count as current while several are alive and as they die in
 * different orders. The newest one is current, and when it dies the role goes back to one still
 * living, or to none. Debug::log follows the same rule, so the tests write lines and look at which
 * log received them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"

namespace vexo {
namespace {

// Runs under AddressSanitizer in the debug build: a pointer left to a dead engine or log
// fails there at once.
TEST(CurrentEngine, LifetimesMayEndInAnyOrder) {
    for (bool olderDiesFirst : {true, false}) {
        SCOPED_TRACE(olderDiesFirst ? "older dies first" : "newer dies first");
        auto a = std::make_unique<Engine>();
        auto b = std::make_unique<Engine>();
        EXPECT_EQ(&Engine::current(), b.get());
        EXPECT_EQ(Log::current(), &b->log());
        // References to the pointers themselves, so reset() below destroys the real engine. If the
        // older dies, current stays with b; if the newer dies, it falls back to a.
        auto& dying = olderDiesFirst ? a : b;
        auto& survivor = olderDiesFirst ? b : a;
        dying.reset();
        EXPECT_EQ(&Engine::current(), survivor.get());
        EXPECT_EQ(Log::current(), &survivor->log());
        Debug::log("after the first went");
        EXPECT_EQ(survivor->log().lines().back(), "after the first went");
        survivor.reset();
        EXPECT_EQ(Engine::currentOrNull(), nullptr);
        EXPECT_EQ(Log::current(), nullptr);
        Debug::log("no engine: the line goes to stderr");
    }
}

TEST(CurrentEngine, ARestartMakesTheNewEngineBeforeTheOldOneDies) {
    struct Farewell : Component {
        std::string* seen = nullptr;
        void onDestroy() override {
            // The old engine's teardown still runs as the old engine.
            *seen = &Engine::current() == &engine() ? "own engine" : "another engine";
            Debug::log("farewell");
        }
    };
    // Declared before the engine so that it is still alive when the teardown writes to it.
    std::string seen;
    auto engine = std::make_unique<Engine>();
    Engine* old = engine.get();
    engine->createObject("Old").addComponent<Farewell>().seen = &seen;
    engine->step(1.0 / 30.0);
    // The right side is built first, so the new engine is already current when the assignment
    // destroys the old one. During that teardown the old engine must become current again.
    engine = std::make_unique<Engine>(); // the new one is made while the old one lives
    EXPECT_EQ(seen, "own engine");
    EXPECT_NE(engine.get(), old);
    EXPECT_EQ(&Engine::current(), engine.get());
    EXPECT_EQ(Log::current(), &engine->log());
    for (const std::string& line : engine->log().lines())
        EXPECT_NE(line, "farewell") << "the old engine's lines stay in its own log";
    Debug::log("after the restart");
    EXPECT_EQ(engine->log().lines().back(), "after the restart");
}

// Logs made without an engine follow the same rule.
TEST(CurrentLog, AStandaloneLogMayDieBeforeANewerOne) {
    auto first = std::make_unique<Log>();
    auto second = std::make_unique<Log>();
    first.reset();
    EXPECT_EQ(Log::current(), second.get());
    Debug::log("second");
    EXPECT_EQ(second->lines().back(), "second");
    second.reset();
    EXPECT_EQ(Log::current(), nullptr);
}

} // namespace
} // namespace vexo
