// The gameplay scene as built from its content: the kit's menus by name, the HUD, one
// start marker and one wave set per stage, and the fight set up without a stage flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/game_controller.h"
#include "gameplay/breakable_object.h"
#include "gameplay/enemy_wave_system_manager.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/health_bar.h"
#include "gameplay/player_spawn_point.h"
#include "gameplay/support/fight_run.h"
#include "platform/combat/enemy_wave_system.h"
#include "platform/combat/ui_fader.h"
#include "scenes/game/wave_content.h"
#include "platform/combat/input_manager.h"
#include "platform/json/json_reader.h"
#include "platform/ui/text.h"
#include "scenes/game/game_scene.h"
#include "scenes/common/templates_ui.h"
#include "platform/base/log.h"
#include "platform/engine/resources.h"
#include "support/run_vexo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace vexo {
namespace {

// The second argument of FightRun is the stage, 1 here. The first half checks what the scene holds
// once built; the stage's own scene and the living enemies are read only after 90 steps, when the
// fight has had time to begin.
TEST(GameScene, HasTheKitsMenusTheHudAndAWaveSetAndMarkerPerStage) {
    test::FightRun run(1, 1);
    MenuManager* menus = run.menus();
    ASSERT_NE(menus, nullptr);
    for (const char* name : {"Loading", "CounterPanel", "Pause Screen", "TouchScreenControls", "GameOver", "LevelComplete"})
        EXPECT_NE(menus->menuScreen(name), nullptr) << name;
    EXPECT_NE(menus->fader.get(), nullptr);
    EXPECT_EQ(run.engine.findObjectsOfType<HealthBar>().size(), 2u);
    auto* spawn = run.engine.findObjectOfType<PlayerSpawnPoint>();
    ASSERT_NE(spawn, nullptr);
    // One start position per stage; the list of wave sets below has the same length of 20, as both
    // are counted by stage.
    EXPECT_EQ(spawn->playerPos.size(), 20u);
    ASSERT_NE(spawn->GetPlayerObject(), nullptr);
    auto* waves = run.engine.findObjectOfType<EnemyWaveSystemManager>();
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->levelEnemyWaveSystem.size(), 20u);
    for (const auto& set : waves->levelEnemyWaveSystem)
        EXPECT_FALSE(set->EnemyWaves.empty());
    run.step(90);
    EXPECT_NE(run.engine.sceneByName("Stage_Swamp"), nullptr) << "stage 1 is fought in the swamp";
    // No active wave system counts as zero enemies, so a fight that has not begun fails the check
    // instead of reading through null.
    EXPECT_GT(waves->activeWaveSystem() ? waves->activeWaveSystem()->enemiesAlive() : 0, 0);
}

TEST(GameScene, OnAPhoneThePadAndButtonsOfTheTouchControlsDriveThePlayer) {
    // The platform goes in before the engine is built, and it alone brings up the touch controls:
    // nothing in the test opens their screen or sets the input type.
    EngineOptions options;
    options.platform = RuntimePlatform::Android;
    Engine engine(std::move(options));
    // The templates and the scene are registered before loadScene names the scene.
    // applyPendingLoads then carries the load out at once, so the frames after it already run in
    // the new scene.
    registerUiTemplates(engine);
    registerGameScene(engine);
    engine.loadScene(kGameScene);
    engine.applyPendingLoads();
    test::runFrames(engine, 2);
    auto* menus = engine.findObjectOfType<MenuManager>();
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(menus->isOpen("TouchScreenControls"));
    InputManager* input = InputManager::current(engine);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->inputType, INPUTTYPE::TOUCHSCREEN);
    auto* player = engine.findObjectOfType<PlayerCombat>();
    ASSERT_NE(player, nullptr);

    // The pad drives the player once the fight is on.
    auto* stage = GameController::Instance(engine).gameSceneController.get();
    ASSERT_NE(stage, nullptr);
    // Waits at most 300 frames, 10 s at 30 a second, and leaves early once the fight is on, so a
    // stage that never starts cannot hang the test.
    for (int i = 0; i < 30 * 10 && !stage->isGameStarted; ++i)
        test::runFrames(engine, 1);
    Input& touch = engine.service<Input>();
    const float startX = player->transform().position().x;
    // The first argument tells the fingers apart: the same 1 ends this touch, and the punch
    // further down uses 2.
    touch.touchBegan(1, {290, 190}); // the pad's right arrow
    test::runFrames(engine, 15);
    EXPECT_EQ(input->direction(), (Vec2{1, 0}));
    EXPECT_GT(player->transform().position().x, startX + 0.5f);
    touch.touchEnded(1, {290, 190});
    test::runFrames(engine, 2);
    EXPECT_EQ(input->direction(), (Vec2{0, 0}));

    touch.touchBegan(2, {1060, 200}); // "Punch"
    test::runFrames(engine, 2);
    EXPECT_EQ(player->state(), UNITSTATE::PUNCH);
    touch.touchEnded(2, {1060, 200});
}

TEST(GameScene, TheHudCountsTheBlowsLandedInARow) {
    test::FightRun run(1, 1);
    auto* stage = GameController::Instance(run.engine).gameSceneController.get();
    for (int i = 0; i < 30 * 10 && !stage->isGameStarted; ++i)
        run.step();
    EnemyAI* enemy = run.nearestEnemy();
    PlayerCombat* player = run.player();
    ASSERT_TRUE(enemy && player);
    // An enemy with no attacks cannot strike back and break the row, and with 100000 points it
    // outlives both blows.
    enemy->attackList.clear();
    enemy->health()->MaxHp = enemy->health()->CurrentHp = 100000;
    enemy->transform().setPosition(player->transform().position() + Vec3{0.8f, 0, 0});
    player->currentDirection = DIRECTION::Left;
    auto* label = run.engine.find("HUD/combo")->getComponent<Text>();
    ASSERT_NE(label, nullptr);
    player->doAction(INPUTACTION::PUNCH);
    // The 18 steps let a blow land before the label is read and the next one is asked for; the
    // second still has to follow soon enough to count as in a row.
    run.step(18);
    EXPECT_EQ(label->text, "") << "one blow is no combo";
    player->doAction(INPUTACTION::PUNCH);
    run.step(18);
    EXPECT_EQ(label->text, "2 HITS");
}

TEST(WaveContent, TheAuthoredSetsGrowAndBossesComeEveryFifthStage) {
    Engine engine;
    const WaveContent content = loadWaveContent(engine.resources());
    ASSERT_EQ(content.stages.size(), 20u);
    // Takes the stage's index, one below its number, and adds up the enemies of all its waves, so
    // count(19) is stage 20.
    const auto count = [&](size_t stage) {
        size_t n = 0;
        for (const EnemyWave& w : content.stages[stage].waves)
            n += w.enemies.size();
        return n;
    };
    // Compares the two ends only; a stage in between may be smaller than the one before it.
    EXPECT_LT(count(0), count(19));
    for (size_t k = 0; k < 20; ++k) {
        bool boss = false;
        // substr(6) drops the six characters in front of the kind's id in the template name. A
        // lookup by that id finds a kind, as the reading leaves out enemies whose kind is unknown.
        for (const EnemyWave& w : content.stages[k].waves)
            for (const EnemySpawn& e : w.enemies)
                boss = boss || content.kind(e.enemyTemplate.substr(6))->boss;
        // With k counted from 0, k = 4, 9, 14 and 19 are stages 5, 10, 15 and 20; the comparison
        // also fails for a boss in any other stage.
        EXPECT_EQ(boss, (k + 1) % 5 == 0) << "stage " << k + 1;
    }
}

TEST(WaveContent, EachKindFightsItsOwnWayWithItsStrongestBlowWoundUpAndEachBossWithABlowOfItsOwn) {
    Engine engine;
    const WaveContent content = loadWaveContent(engine.resources());
    ASSERT_FALSE(content.kinds.empty());
    // A later mission's tougher kind ("bossWar_m2") is the same fighter as its mission-1 kind.
    const auto family = [](const std::string& id) { return id.substr(0, id.find("_m")); };
    // Holds the families behind each attack name. It has to be filled from all kinds before the
    // checks, as a blow shared with a kind further down the list would otherwise pass as a boss's
    // own. "bossWar" and "bossWar_m2" add one family between them, so a boss may share blows with
    // its later self.
    std::map<std::string, std::set<std::string>> familiesUsing;
    for (const EnemyKind& kind : content.kinds)
        for (const EnemyAttack& a : kind.attacks)
            familiesUsing[a.name].insert(family(kind.id));
    for (const EnemyKind& kind : content.kinds) {
        ASSERT_GE(kind.attacks.size(), 2u) << kind.id;
        // Of several attacks with the same top damage this takes the first, so only that one's
        // wind-up is checked.
        const auto strongest = std::max_element(kind.attacks.begin(), kind.attacks.end(),
                                                [](const EnemyAttack& a, const EnemyAttack& b) { return a.damage < b.damage; });
        EXPECT_GE(strongest->windUp, 0.3f) << kind.id << ": " << strongest->name << " must be readable";
        if (kind.boss) {
            EXPECT_TRUE(std::any_of(kind.attacks.begin(), kind.attacks.end(),
                                    [&](const EnemyAttack& a) { return familiesUsing[a.name].size() == 1; }))
                << kind.id << " has no blow of its own";
        }
    }
}

TEST(WaveContent, AnAttackThatDoesNotReadIsLeftOutAndAKindWithoutAttacksPunchesAndKicks) {
    const auto parsed = parseJson(R"({
      "enemies": {
        "plain": {"name": "Plain", "figure": "thug", "maxHp": 30, "damage": 6, "speed": 2.0, "tactic": "ENGAGE",
                  "attackInterval": 1.5, "defendChance": 0.0, "knockDown": true},
        "odd": {"name": "Odd", "figure": "thug", "maxHp": 30, "damage": 5, "speed": 2.0, "tactic": "ENGAGE",
                "attackInterval": 1.5, "defendChance": 0.0, "knockDown": false, "attacks": [
          {"name": "Slap", "pose": "punch", "damage": 4, "reach": 0.8, "windUp": 0.0, "duration": 0.4, "knockDown": false},
          {"name": "Dance", "pose": "tango", "damage": 9, "reach": 0.8, "windUp": 0.2, "duration": 0.4, "knockDown": false}]}
      },
      "stages": [{"stage": 1, "waves": [{"area": [0, 16], "enemies": [{"kind": "plain", "x": 10, "z": 1}]}]}]})");
    ASSERT_TRUE(parsed.ok());
    const WaveContent content = parseWaveContent(parsed.value());
    const EnemyKind* plain = content.kind("plain");
    const EnemyKind* odd = content.kind("odd");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(odd, nullptr);
    ASSERT_EQ(plain->attacks.size(), 2u);
    // The second of the default attacks hits harder than the kind's own damage, 8 against 6, and
    // knocks down.
    EXPECT_EQ(plain->attacks[1].damage, 8);
    EXPECT_TRUE(plain->attacks[1].knockDown);
    // "Slap" stays although its wind-up is 0, so the reading accepts zero; the 0.3 asked for above
    // is a rule for the shipped content.
    ASSERT_EQ(odd->attacks.size(), 1u) << "an unknown pose leaves the attack out";
    EXPECT_EQ(odd->attacks[0].name, "Slap");
}

TEST(WaveContent, BadEntriesAreLeftOutAndAGapFightsTheSetBefore) {
    // Only stages 1 and 3 are listed, and each holds something that does not read: the unknown
    // tactic takes the kind "odd" and its enemy out of stage 1, and the wave with area [16, 0]
    // falls out of stage 3.
    const auto parsed = parseJson(R"({
      "enemies": {
        "thug": {"name": "Thug", "figure": "thug", "maxHp": 30, "damage": 5, "speed": 2.0, "tactic": "ENGAGE",
                 "attackInterval": 1.5, "defendChance": 0.0, "knockDown": false},
        "odd": {"name": "Odd", "figure": "thug", "maxHp": 30, "damage": 5, "speed": 2.0, "tactic": "DANCE",
                "attackInterval": 1.5, "defendChance": 0.0, "knockDown": false}
      },
      "stages": [
        {"stage": 1, "waves": [{"area": [0, 16], "enemies": [{"kind": "thug", "x": 10, "z": 1},
                                                             {"kind": "odd", "x": 11, "z": 1}]}]},
        {"stage": 3, "attackers": 3, "waves": [{"area": [16, 0], "enemies": []},
                                               {"area": [0, 16], "enemies": [{"kind": "thug", "x": 3, "z": 1}]}]}
      ]})");
    ASSERT_TRUE(parsed.ok());
    const WaveContent content = parseWaveContent(parsed.value());
    ASSERT_EQ(content.kinds.size(), 1u) << "an unknown tactic leaves the kind out";
    // Two entries give three stages, as the list reaches up to stage 3 and the gap is filled on
    // the way.
    ASSERT_EQ(content.stages.size(), 3u);
    EXPECT_EQ(content.stages[0].waves[0].enemies.size(), 1u);
    EXPECT_EQ(content.stages[1].waves[0].enemies.size(), 1u) << "stage 2 fights stage 1's set";
    ASSERT_EQ(content.stages[2].waves.size(), 1u) << "a wave whose area runs backwards is left out";
    EXPECT_EQ(content.stages[2].attackers, 3);
}

TEST(WaveContent, ALaterMissionFightsItsOwnSetsOrElseMissionOnes) {
    // An entry without "mission" belongs to mission 1. Enemy counts and x positions differ between
    // the sets, which lets the checks tell which one was used.
    const auto parsed = parseJson(R"({
      "enemies": {
        "thug": {"name": "Thug", "figure": "thug", "maxHp": 30, "damage": 5, "speed": 2.0, "tactic": "ENGAGE",
                 "attackInterval": 1.5, "defendChance": 0.0, "knockDown": false}
      },
      "stages": [
        {"stage": 1, "waves": [{"area": [0, 16], "enemies": [{"kind": "thug", "x": 10, "z": 1}]}]},
        {"stage": 2, "waves": [{"area": [0, 16], "enemies": [{"kind": "thug", "x": 10, "z": 1}]}]},
        {"stage": 1, "mission": 2, "attackers": 3,
         "waves": [{"area": [0, 16], "enemies": [{"kind": "thug", "x": 10, "z": 1}, {"kind": "thug", "x": 11, "z": 2}]}]},
        {"stage": 3, "mission": 2,
         "waves": [{"area": [0, 16], "enemies": [{"kind": "thug", "x": 9, "z": 1}]}]},
        {"stage": 1, "mission": 0, "waves": [{"area": [0, 16], "enemies": [{"kind": "thug", "x": 9, "z": 1}]}]}
      ]})");
    ASSERT_TRUE(parsed.ok());
    const WaveContent content = parseWaveContent(parsed.value());
    ASSERT_EQ(content.stagesOf(1).size(), 2u) << "a mission below 1 is left out";
    // A reference into content, so it is good only as long as content lives.
    const std::vector<StageWaves>& second = content.stagesOf(2);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].attackers, 3);
    EXPECT_EQ(second[0].waves[0].enemies.size(), 2u);
    // Two enemies mark mission 2's stage 1; mission 1's stage 2 has one, so falling back to the
    // wrong mission would show here.
    EXPECT_EQ(second[1].waves[0].enemies.size(), 2u) << "mission 2's gap fights its own stage 1";
    EXPECT_EQ(second[2].waves[0].enemies[0].position.x, 9.0f);
    // Compares addresses: the list of mission 1 itself is returned, not a copy of it.
    EXPECT_EQ(&content.stagesOf(3), &content.stages) << "a mission with no sets fights mission 1's";
}

// Every stage would be won as it starts without a wave to fight: waves without a readable
// enemy are left out, and an overlay's file without a single readable stage gives way to
// the built-in one.
TEST(WaveContent, NoStageIsLeftWithoutAFight) {
    const auto parsed = parseJson(R"({
      "enemies": {"thug": {"name": "Thug", "figure": "thug", "maxHp": 30, "damage": 5, "speed": 2.0,
                           "tactic": "ENGAGE", "attackInterval": 1.5, "defendChance": 0.0, "knockDown": false}},
      "stages": [
        {"stage": 1, "waves": [{"area": [0, 16], "enemies": []},
                               {"area": [0, 16], "enemies": [{"kind": "ghost", "x": 3, "z": 1}]},
                               {"area": [0, 16], "enemies": [{"kind": "thug", "x": 3, "z": 1}]}]},
        {"stage": 2, "waves": [{"area": [0, 16], "enemies": [{"kind": "ghost", "x": 3, "z": 1}]}]}
      ]})");
    ASSERT_TRUE(parsed.ok());
    const WaveContent content = parseWaveContent(parsed.value());
    // The set that is missing comes last, so there is no gap to fill and the list ends at stage 1.
    ASSERT_EQ(content.stages.size(), 1u) << "stage 2 has no wave of its own; stages past the list fight the last set";
    EXPECT_EQ(content.stages[0].waves.size(), 1u) << "only the wave with a readable enemy";

    // Two texts that do not parse, one without keys, one with empty lists and one whose single
    // stage has an empty wave; all end in the same fallback and the same line.
    for (const char* text : {"", "{", "{}", R"({"enemies": {}, "stages": []})",
                             R"({"enemies": {}, "stages": [{"stage": 1, "waves": [{"area": [0, 16], "enemies": []}]}]})"}) {
        SCOPED_TRACE(text);
        test::TempFolder overlay("waves-overlay");
        // The folder must exist before the file is opened, as ofstream makes none. The stream is a
        // temporary that closes at the end of its statement, so the text is written out before it
        // is loaded.
        std::filesystem::create_directories(overlay.path() / "content");
        std::ofstream(overlay.path() / "content" / "waves.json") << text;
        Resources resources;
        resources.setOverlay(overlay.path());
        Log log;
        const WaveContent fallback = loadWaveContent(resources);
        EXPECT_EQ(fallback.stages.size(), 20u) << "the built-in sets";
        const std::vector<std::string>& lines = log.lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "vexo :: waves.json: no stage has a wave set that reads; the built-in wave sets are used"),
                  lines.end());
    }
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

// Every fighter of a stage can be named in a path: two of a kind in a wave included.
TEST(GameScene, EachEnemyHasAnObjectNameOfItsOwnAndItsDisplayNameOnTheHealthBar) {
    test::FightRun run(1, 3);
    for (int i = 0; i < 30 * 10 && run.engine.findObjectsOfType<EnemyAI>().empty(); ++i)
        run.step();
    const auto enemies = run.engine.findObjectsOfType<EnemyAI>();
    ASSERT_EQ(enemies.size(), 4u) << "stage 3's first wave: three thugs and a brawler";
    std::set<std::string> names;
    for (EnemyAI* enemy : enemies) {
        const std::string& name = enemy->gameObject().name();
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
        // find() by name must lead back to this very enemy; with two of one name it could return
        // the same object for both.
        EXPECT_EQ(run.engine.find(name), &enemy->gameObject()) << name;
        names.insert(name);
    }
    // The display name without its blank, then the wave, then the place in the wave. The place
    // runs over all kinds, so the thugs after the brawler are 3 and 4, not 2 and 3.
    EXPECT_EQ(names, (std::set<std::string>{"SwampThug_1_1", "Brawler_1_2", "SwampThug_1_3", "SwampThug_1_4"}));
    EnemyAI* thug = run.engine.find("SwampThug_1_3")->getComponent<EnemyAI>();
    // The bar takes the name of the enemy that was hit, so one point of damage is dealt and a step
    // run before it is read.
    thug->Hit(DamageObject(1, nullptr));
    run.step();
    auto* bar = run.engine.find("EnemyHealthBar")->getComponent<HealthBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->nameField->text, "Swamp Thug") << "the display name keeps its blank";
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

TEST(GameScene, EveryMissionFightsInItsOwnSceneryWithCratesToBreak) {
    struct Case {
        int mission;
        int stage;
        const char* environment;
    };
    const Case cases[] = {{1, 1, "Environment_swamp"}, {1, 4, "Environment_ninja"}, {2, 1, "Environment_harbour"},
                          {3, 1, "Environment_ridge"}};
    for (const Case& c : cases) {
        EngineOptions options;
        Engine engine(std::move(options));
        registerUiTemplates(engine);
        registerGameScene(engine);
        // The mission and stage are set before the load, since the scene is built from them; a new
        // engine per case keeps one case's settings out of the next.
        engine.settings().setNumber("fight.mission", c.mission);
        engine.settings().setNumber("fight.stage", c.stage);
        engine.loadScene(kGameScene);
        engine.applyPendingLoads();
        test::runFrames(engine, 3);
        GameObject* place = engine.find(c.environment);
        ASSERT_NE(place, nullptr) << c.environment;
        for (const char* part : {"Backdrop0", "Ground0", "Prop0", "Front0", "Crate1"})
            EXPECT_NE(place->findChild(part), nullptr) << c.environment << " has no " << part;
        EXPECT_NE(place->findChild("Crate1")->getComponent<BreakableObject>(), nullptr) << c.environment;
    }
}

} // namespace
} // namespace vexo
