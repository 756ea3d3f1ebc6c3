/*
 * Checks how the hub reads, repairs, advances and stores the player's progress, a text such as
 * 2_20 for mission and level, and how its single instance is found. Most tests go through a small
 * fixture that stores a progress text, makes the hub and runs one frame. They then compare the
 * hub's fields with the stored text, since the two can differ.
 */
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

// A fresh engine with the hub started on the given stored progress (none when empty).
struct Hub {
    Engine engine;
    GameController* hub = nullptr;
    // A null pointer leaves the key unset, as on a first start, while an empty text is stored and
    // counts as unreadable progress. The value must be stored before the frame in which the hub
    // starts.
    explicit Hub(const char* stored) {
        if (stored)
            engine.prefs().setString("unlockedMissions", stored);
        hub = &GameController::Instance(engine);
        runFrames(engine, 1);
    }
};

TEST(GameControllerProgress, UnlockNextStageFollowsTheProgressRules) {
    struct Case {
        const char* stored;
        int mission, level;
        int result;
        const char* storedAfter;
        int missionsAfter, levelsAfter;
    };
    // Winning 2_20 rolls over to 3_1 and gives 2. Winning 3_20 also gives 2, but only the fields
    // move on to 4 and 1; the stored text stays 3_20. Winning the newest level gives 1. A level
    // won earlier, or one in a mission not yet reached, gives 0 and changes nothing.
    const Case cases[] = {
        {"2_20", 2, 20, 2, "3_1", 3, 1},
        {"3_20", 3, 20, 2, "3_20", 4, 1},
        {"1_5", 1, 3, 0, "1_5", 1, 5},
        {"1_5", 1, 5, 1, "1_6", 1, 6},
        {"1_5", 2, 5, 0, "1_5", 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " won " + std::to_string(c.mission) + "_" + std::to_string(c.level));
        Hub h(c.stored);
        h.hub->SelectedMission = c.mission;
        h.hub->SelectedLevel = c.level;
        EXPECT_EQ(h.hub->UnlockNextStage(), c.result);
        EXPECT_EQ(h.engine.prefs().getString("unlockedMissions"), c.storedAfter);
        EXPECT_EQ(h.hub->unlockedMissions, c.missionsAfter);
        EXPECT_EQ(h.hub->unlockedLevels, c.levelsAfter);
    }
}

TEST(GameControllerProgress, UnlockNextStageWritesItsDebugLines) {
    Hub h("1_5");
    h.hub->SelectedLevel = 5;
    // Drops the lines logged during the start, because the whole log is compared below, with its
    // order, leading blanks and the repeated line.
    h.engine.log().takeLines();
    h.hub->UnlockNextStage();
    const std::vector<std::string> expected = {
        " unlockedMissions : 1  selectedMission :1",
        " selectedStage : 5  unlockedStages : 5",
        " selectedStage : 5  unlockedStages : 5",
        " unlocked  1_5",
        " unlocked after 1_6",
    };
    EXPECT_EQ(h.engine.log().takeLines(), expected);
}

TEST(GameControllerProgress, FirstStartStoresOneOne) {
    Hub h(nullptr);
    EXPECT_EQ(h.engine.prefs().getString("unlockedMissions"), "1_1");
    EXPECT_EQ(h.hub->unlockedMissions, 1);
    EXPECT_EQ(h.hub->unlockedLevels, 1);
    EXPECT_EQ(h.hub->SelectedMission, 1);
    EXPECT_EQ(h.hub->totalLevels, 20);
    EXPECT_TRUE(h.engine.app().screenNeverSleeps);
}

TEST(GameControllerProgress, UnparsableStoredProgressIsRepairedToOneOne) {
    // These lack the separator or a number, or hold one that does not fit: 40000 is above 32767,
    // the largest 16-bit value.
    for (const char* bad : {"15", "1_x", "x_1", "1_40000", "", "_", "1_"}) {
        SCOPED_TRACE(bad);
        Hub h(bad);
        EXPECT_EQ(h.hub->unlockedMissions, 1);
        EXPECT_EQ(h.hub->unlockedLevels, 1);
        EXPECT_EQ(h.engine.prefs().getString("unlockedMissions"), "1_1");
        bool logged = false;
        for (const auto& line : h.engine.log().lines())
            logged = logged || line.find("reset to 1_1") != std::string::npos;
        EXPECT_TRUE(logged);
    }
    // A value stored as another kind is no text that could parse either.
    for (PrefKind kind : {PrefKind::Int, PrefKind::Float}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Engine engine;
        if (kind == PrefKind::Int)
            engine.prefs().setInt("unlockedMissions", 3);
        else
            engine.prefs().setFloat("unlockedMissions", 2.5f);
        GameController& hub = GameController::Instance(engine);
        runFrames(engine, 1);
        EXPECT_EQ(hub.unlockedMissions, 1);
        // The repair also changes the kind of the stored value, so the next start finds text.
        EXPECT_EQ(engine.prefs().kindOf("unlockedMissions"), PrefKind::String);
        EXPECT_EQ(engine.prefs().getString("unlockedMissions"), "1_1");
        EXPECT_EQ(engine.log().lines().back(), "GameController: stored unlockedMissions is not text; reset to 1_1");
    }
    // Blanks and signs are part of a 16-bit decimal, so these parse.
    Hub spaced(" 2_ 7 ");
    EXPECT_EQ(spaced.hub->unlockedMissions, 2);
    EXPECT_EQ(spaced.hub->unlockedLevels, 7);
}

TEST(GameControllerProgress, GettersReReadTheStoredProgress) {
    Hub h("1_1");
    // Changes the store behind the hub's back. The getters must pick up 2_9, and the field is
    // refreshed with them.
    h.engine.prefs().setString("unlockedMissions", "2_9");
    EXPECT_EQ(h.hub->getUnlockedMissions(), 2);
    EXPECT_EQ(h.hub->getUnlockedLevels(), 9);
    EXPECT_EQ(h.hub->unlockedLevels, 9);
}

TEST(GameControllerSingleton, InstanceIsMadeOnTheHiddenHostAndTheNewestWins) {
    Engine engine;
    GameController& lazy = GameController::Instance(engine);
    EXPECT_EQ(lazy.gameObject().name(), "-SingletonManager");
    EXPECT_EQ(&GameController::Instance(engine), &lazy);
    // A second hub added by hand takes over from the one made on demand, so a reference kept from
    // an earlier call may no longer be the current instance.
    GameController& placed = engine.createObject("Placed").addComponent<GameController>();
    EXPECT_EQ(&GameController::Instance(engine), &placed);
    engine.registerScene("Next", [](Engine&) {});
    engine.loadScene("Next");
    // The scene change takes effect while a frame runs, so the host is looked up after it.
    runFrames(engine, 1);
    EXPECT_NE(engine.find("-SingletonManager"), nullptr) << "the host survives scene changes";
}

TEST(GameControllerSingleton, AndroidRunsAtThirtyFrames) {
    EngineOptions options;
    // The platform goes in with the options, before the engine is built; the hub has set the frame
    // rate by the end of the first frame.
    options.platform = RuntimePlatform::Android;
    Engine engine(std::move(options));
    GameController::Instance(engine);
    runFrames(engine, 1);
    EXPECT_EQ(engine.app().targetFrameRate, 30);
}

} // namespace
} // namespace vexo
