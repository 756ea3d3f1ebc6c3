/*
 * Checks what is settled before a fight starts: where the player stands and which character it is,
 * which wave set is on, how much damage an upgrade adds, and how the selection screen moves
 * between portraits. The selected level held by GameController drives both the spawn marker and
 * the wave set. The character choice travels through GlobalPlayerData: the selection screen writes
 * the prefab name there and the spawn point reads it. Because that state is kept per engine, the
 * tests build a fresh engine for each case and set the level or prefab before the component that
 * reads it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/game_controller.h"
#include "economy/global_player_data.h"
#include "gameplay/char_selection.h"
#include "gameplay/enemy_wave_system_manager.h"
#include "gameplay/player_spawn_point.h"
#include "gameplay/vexo_character_meta_assigner.h"
#include "platform/combat/input_manager.h"
#include "platform/combat/menu_manager.h"
#include "platform/combat/portrait_button.h"
#include "platform/combat/arena.h"
#include "support/recorder.h"

namespace vexo {
namespace {

// Searches the kept log lines for a fragment, so a test need not know what else the line holds.
bool logged(Engine& engine, const std::string& text) {
    for (const std::string& line : engine.log().lines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// A spawn point at (-3, 0, 2) with one marker object per given position. The spawn point's own
// place differs from the markers used by the tests, so the result tells which of the two was
// taken.
struct SpawnScene {
    Engine engine;
    PlayerSpawnPoint* spawn = nullptr;

    SpawnScene(int stage, const std::vector<Vec3>& markers) {
        GameController::Instance(engine).SelectedLevel = stage;
        engine.registerTemplate("Hero", [](Engine& e, GameObject* parent) -> GameObject& {
            return e.createObject("Hero", parent);
        });
        // The prefab name and the markers are filled in within the batch, because they must be
        // there before the player is spawned and placed.
        engine.buildBatch([&] {
            GameObject& o = engine.createObject("PlayerSpawnPoint");
            o.transform().setPosition({-3.0f, 0.0f, 2.0f});
            spawn = &o.addComponent<PlayerSpawnPoint>();
            spawn->defaultPlayerPrefab = "Hero";
            for (size_t i = 0; i < markers.size(); ++i) {
                GameObject& m = engine.createObject("PlayerPos" + std::to_string(i + 1));
                m.transform().setPosition(markers[i]);
                spawn->playerPos.emplace_back(m);
            }
        });
    }
};

TEST(PlayerSpawnPoint, TheStagesMarkerPlacesThePlayerElseTheSpawnPointItself) {
    const Vec3 own{-3.0f, 0.0f, 2.0f};
    const std::vector<Vec3> three = {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}};
    struct Case {
        const char* name;
        int stage;
        std::vector<Vec3> markers;
        Vec3 expected;
    };
    // Markers count from stage 1, so stage 3 takes the third, at (3, 0, 1). Stage 4 has none in a
    // list of three and falls back to the spawn point. A marker at exactly (0, 0, 0) counts as
    // unset, so stage 2 falls back as well.
    const Case cases[] = {
        {"stage 3 of three markers", 3, three, {3, 0, 1}},
        {"stage 4 of three markers", 4, three, own},
        {"a marker at the origin is none", 2, {{1, 0, 1}, {0, 0, 0}}, own},
        {"stage 1", 1, three, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SpawnScene scene(c.stage, c.markers);
        ASSERT_NE(scene.spawn->GetPlayerObject(), nullptr) << c.name;
        EXPECT_EQ(scene.spawn->GetPlayerObject()->transform().position(), c.expected) << c.name;
        // The player is moved far away first, so the second check passes only if SetPlayerPos
        // places it again by the same rule as the first spawn.
        scene.spawn->GetPlayerObject()->transform().setPosition({9, 9, 9});
        scene.spawn->SetPlayerPos();
        EXPECT_EQ(scene.spawn->GetPlayerObject()->transform().position(), c.expected) << c.name << ", placed again";
    }
}

TEST(PlayerSpawnPoint, TheChosenCharacterWinsOverTheDefaultAndNoTemplateSpawnsNobody) {
    {
        Engine engine;
        engine.registerTemplate("Chosen", [](Engine& e, GameObject* p) -> GameObject& { return e.createObject("Chosen", p); });
        // Written before the spawn point is added, since the spawn reads the chosen name from
        // here.
        GlobalPlayerData::of(engine).Player1Prefab = "Chosen";
        auto& spawn = engine.createObject("Spawn").addComponent<PlayerSpawnPoint>();
        ASSERT_NE(spawn.GetPlayerObject(), nullptr);
        EXPECT_EQ(spawn.GetPlayerObject()->name(), "Chosen");
    }
    // A new engine carries over neither the chosen prefab nor the template, so this spawn point
    // has nothing to create. The player stays null, and SetPlayerPos has to cope with that.
    Engine engine;
    auto& spawn = engine.createObject("Spawn").addComponent<PlayerSpawnPoint>();
    EXPECT_EQ(spawn.GetPlayerObject(), nullptr);
    spawn.SetPlayerPos(); // nothing to move
    EXPECT_TRUE(logged(engine, "please assign a default player prefab"));
}

TEST(EnemyWaveSystemManager, SwitchesOnTheSetOfTheStageAndTheLastOneBeyondTheList) {
    struct Case {
        int stage;
        int expected; // index of the set switched on
    };
    // The index is the stage less one, held at the last set: stage 3 gives 2, stage 20 gives 19,
    // and stage 25 gives 19 too.
    const Case cases[] = {{1, 0}, {3, 2}, {20, 19}, {25, 19}};
    for (const Case& c : cases) {
        Engine engine;
        GameController::Instance(engine).SelectedLevel = c.stage;
        GameObject& o = engine.createObject("EnemyWaveSystemManager");
        auto& manager = o.addComponent<EnemyWaveSystemManager>();
        std::vector<GameObject*> sets;
        for (int k = 0; k < 20; ++k) {
            GameObject& set = engine.createObject("WaveSet" + std::to_string(k + 1), &o);
            // All sets start switched off, so an active one can only have been switched on by
            // SetWaveSystem.
            set.setActive(false);
            manager.levelEnemyWaveSystem.emplace_back(set.addComponent<EnemyWaveSystem>());
            sets.push_back(&set);
        }
        manager.SetWaveSystem();
        // lvl keeps the stage as selected, 25 included; only the choice of set is limited to the
        // list.
        EXPECT_EQ(manager.lvl, c.stage);
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(sets[static_cast<size_t>(k)]->activeSelf(), k == c.expected) << "stage " << c.stage << " set " << k + 1;
    }
}

TEST(DamageUpgrade, TheBonusRoundsHalvesToEvenWithinSixteenBits) {
    struct Case {
        float value;
        int16_t bonus;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond int16_t stop at
    // its limits instead of wrapping, and NaN, which has no nearest integer, gives 0.
    const Case cases[] = {{2.5f, 2},  {3.5f, 4},  {2.4f, 2}, {2.6f, 3}, {-2.5f, -2}, {0.0f, 0},
                          {1e9f, 32767}, {-1e9f, -32768}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(VexoCharacterMetaAssigner::damageBonus(c.value), c.bonus) << c.value;
}

TEST(DamageUpgrade, EveryAttackGainsTheBonusSoNoneFallsToItBeforeAPurchase) {
    test::Arena arena;
    PlayerCombat& combat = arena.player();
    // Each attack gets a different base damage, so a bonus that replaced the value, or reached the
    // wrong attack, would show up in the sums below.
    combat.KickCombo = {test::jab(7)};
    combat.JumpKickData.damage = 25;
    combat.GroundPunchData.damage = 9;
    combat.GroundKickData.damage = 11;
    VexoCharacterMetaAssigner::applyBonus(combat, 0);
    EXPECT_EQ(combat.GroundPunchData.damage, 9) << "an unbought hero keeps the template's blows";
    // The bonus is added to the damage in place: 10 + 4 = 14 for the first punch, 7 + 4 = 11 for
    // the kick, 25 + 4 = 29 for the jump kick. A second call with a bonus other than 0 would
    // therefore stack on the first.
    VexoCharacterMetaAssigner::applyBonus(combat, 4);
    EXPECT_EQ(combat.PunchCombo[0].damage, 14);
    EXPECT_EQ(combat.PunchCombo[2].damage, 16);
    EXPECT_EQ(combat.KickCombo[0].damage, 11);
    EXPECT_EQ(combat.JumpKickData.damage, 29);
    EXPECT_EQ(combat.GroundPunchData.damage, 13);
    EXPECT_EQ(combat.GroundKickData.damage, 15);
}

TEST(DamageUpgrade, WithoutAChosenCharacterTheAttacksKeepTheirValues) {
    test::Arena arena;
    PlayerCombat& combat = arena.player();
    // No character was chosen in this engine, so the assigner logs and returns early, and the
    // first punch keeps the arena's 10.
    combat.gameObject().addComponent<VexoCharacterMetaAssigner>();
    arena.seconds(0.1);
    EXPECT_TRUE(logged(arena.engine, "Player meta is null , returning back"));
    EXPECT_EQ(combat.PunchCombo[0].damage, 10);
}

// Three portraits and a continue button under one selection screen, driven by keyboard-style
// direction events.
struct PortraitScreen {
    Engine engine;
    CharSelection* selection = nullptr;
    std::vector<PortraitButton*> portraits;
    GameObject* continueButton = nullptr;

    PortraitScreen() {
        // The input type is set before the screen is built, because with a keyboard the screen
        // picks the first portrait on its own.
        engine.createObject("Input").addComponent<InputManager>().inputType = INPUTTYPE::KEYBOARD;
        // Built as one batch so that the portraits and the continue button are in place when the
        // selection starts up.
        engine.buildBatch([&] {
            GameObject& screen = engine.createObject("CharSelection");
            continueButton = &engine.createObject("Continue", &screen);
            for (const char* name : {"Ranger", "Kunoichi", "Juggernaut"}) {
                auto& p = engine.createObject(name, &screen).addComponent<PortraitButton>();
                p.playerPrefab = std::string("Player_") + name;
                portraits.push_back(&p);
            }
            selection = &screen.addComponent<CharSelection>();
            selection->ContinueButton = Ref<GameObject>(*continueButton);
        });
        test::runFrames(engine, 1);
    }
    // Gives the index of the first selected portrait, or -1 when none is.
    int selected() const {
        for (size_t i = 0; i < portraits.size(); ++i)
            if (portraits[i]->Selected)
                return static_cast<int>(i);
        return -1;
    }
    void direction(float x) { InputManager::events(engine).onDirectionInputEvent.emit({x, 0}); }
};

TEST(CharSelection, KeyboardPicksTheFirstPortraitAndEachPressStepsOnceWithoutWrapping) {
    PortraitScreen s;
    EXPECT_EQ(s.selected(), 0) << "keyboard input clicks the first portrait";
    EXPECT_TRUE(s.continueButton->activeSelf());
    EXPECT_EQ(GlobalPlayerData::of(s.engine).Player1Prefab, "Player_Ranger");
    struct Step {
        float x;
        int expected;
    };
    // A direction moves the choice once and then has to return to 0 before it counts again. From
    // 0, the first 1 moves to 1 and the repeated 1 is ignored; after a 0, the next 1 moves to 2.
    // The run ends one step left of the last portrait, at index 1.
    const Step steps[] = {
        {-1, 0},                  // left of the first: nothing
        {0, 0},  {1, 1}, {1, 1},  // held right moves once
        {0, 1},  {1, 2},
        {0, 2},  {1, 2},          // right of the last: nothing
        {0, 2},  {-1, 1}, {-1, 1},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        s.direction(steps[i].x);
        EXPECT_EQ(s.selected(), steps[i].expected) << "step " << i;
    }
    EXPECT_EQ(GlobalPlayerData::of(s.engine).Player1Prefab, "Player_Kunoichi");
}

TEST(CharSelection, ConfirmingWithoutALevelToLoadLogsInsteadOfLoading) {
    PortraitScreen s;
    GameObject& ui = s.engine.createObject("UI");
    ui.addComponent<MenuManager>();
    s.selection->loadLevelOnExit = "";
    // A punch is the confirming input. The frames that follow leave the screen time to reach the
    // point where it would load a level.
    InputManager::events(s.engine).onCombatInputEvent.emit(INPUTACTION::PUNCH);
    test::runFrames(s.engine, 20);
    EXPECT_TRUE(logged(s.engine, "please define a level to load on character selection screen exit"));
}

} // namespace
} // namespace vexo
