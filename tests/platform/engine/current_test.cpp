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
        auto a = std::make_unique<Engine>();
        auto b = std::make_unique<Engine>();
        EXPECT_EQ(&Engine::current(), b.get());
        EXPECT_EQ(Log::current(), &b->log());
        if (olderDiesFirst) {
            a.reset();
            EXPECT_EQ(&Engine::current(), b.get());
            EXPECT_EQ(Log::current(), &b->log());
            Debug::log("after A");
            EXPECT_EQ(b->log().lines().back(), "after A");
            b.reset();
        } else {
            b.reset();
            EXPECT_EQ(&Engine::current(), a.get());
            EXPECT_EQ(Log::current(), &a->log());
            Debug::log("after B");
            EXPECT_EQ(a->log().lines().back(), "after B");
            a.reset();
        }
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
    std::string seen;
    auto engine = std::make_unique<Engine>();
    Engine* old = engine.get();
    engine->createObject("Old").addComponent<Farewell>().seen = &seen;
    engine->step(1.0 / 30.0);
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
