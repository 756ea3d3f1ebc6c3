/*
 * Follows the stored progress, a "mission_stage" string, into the mission and level selection
 * screens: which entries are locked, what a press on an open or a locked one does, and what
 * reaches GameController for the next screen. LevelScreen opens level selection and plays out its
 * timed reveal first, since stages can't be found by path before they show. The later tests cover
 * the briefing text, which is typed in over frames, and what a second showing keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_controller.h"
#include "data/vexo_game_data_loader.h"
#include "menu_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_audit.h"
#include "platform/ui/text.h"
#include "ui/level_selection_item.h"
#include "ui/level_selection_ui.h"

namespace vexo {
namespace {

using test::MenuScene;

// Level selection shown from the stored progress `progress`, its reveal played out.
struct LevelScreen : MenuScene {
    // The progress goes through the base constructor because it must be stored before the scene is
    // built.
    explicit LevelScreen(const std::string& progress) : MenuScene(progress) {
        screens->setScreen(ScreenId::LevelSelection);
        // The third map's last stage shows 0.2 + 2 x 0.6 + 20 x 0.15 s after the screen.
        step(4.6);
        sounds.take();
    }
    // The stage must be active, since the lookup's result is dereferenced: call this only after
    // the reveal has shown it.
    LevelSelectionItem& stage(int map, int level) {
        return *get<LevelSelectionItem>("Map" + std::to_string(map) + "/Level" + std::to_string(level));
    }
    std::string look(int map, int level) { return stage(map, level).thumb->sprite; }
    using MenuScene::press;
    // An overload declared here hides the base's press(path), which the using-declaration above
    // brings back.
    bool press(int map, int level) {
        return MenuScene::press("Map" + std::to_string(map) + "/Level" + std::to_string(level));
    }
};

TEST(LevelSelection, LocksFollowTheStoredProgress) {
    struct Case {
        const char* progress;
        int openInMap[3]; // stages open in maps 1..3
    };
    // Progress "3_4" opens maps 1 and 2 whole and stages 1 to 4 of map 3; "2_20" opens all of map
    // 2 and still nothing of map 3.
    for (const Case& c : {Case{"1_1", {1, 0, 0}}, Case{"3_4", {20, 20, 4}}, Case{"2_20", {20, 20, 0}}}) {
        LevelScreen s(c.progress);
        for (int map = 1; map <= 3; ++map) {
            for (int level = 1; level <= 20; ++level) {
                LevelSelectionItem& item = s.stage(map, level);
                const bool open = level <= c.openInMap[map - 1];
                EXPECT_EQ(item.islocked, !open) << c.progress << " map " << map << " level " << level;
                EXPECT_EQ(item.lockImage->activeSelf(), !open);
                EXPECT_EQ(item.lvlNumbtxt->gameObject().activeSelf(), open);
                EXPECT_EQ(item.thumb->sprite, open ? LevelSelectionUI::kClearedLevel : LevelSelectionUI::kLockedLvl);
            }
        }
    }
}

TEST(MissionSelection, LockCoversShowOnMissionsBeyondTheProgress) {
    // The mission part of the progress decides: with "2_7" only Mission3 keeps its cover, since 3
    // > 2.
    for (auto [progress, open] : {std::pair{"1_1", 1}, std::pair{"3_4", 3}, std::pair{"2_7", 2}}) {
        MenuScene s(progress);
        s.screens->setScreen(ScreenId::MissionSelection);
        s.step(0.1);
        for (int m = 1; m <= 3; ++m)
            EXPECT_EQ(s.find("Mission" + std::to_string(m) + "/Lock") != nullptr, m > open) << progress << " " << m;
    }
}

// The level table's briefings run to five or six lines: each fits its card, under the name.
TEST(MissionSelection, EachBriefingFitsItsCardBelowTheName) {
    MenuScene s("3_4");
    s.screens->setScreen(ScreenId::MissionSelection);
    s.step(0.1);
    for (int m = 1; m <= 3; ++m) {
        const Text* briefing = s.get<Text>("Mission" + std::to_string(m) + "/Briefing");
        ASSERT_NE(briefing, nullptr);
        EXPECT_GT(briefing->text.size(), 120u) << "mission " << m << " shows the level table's briefing";
    }
    // The audit covers the whole scene; findings that don't name MissionRoot are passed over here.
    for (const std::string& f : auditLayout(s.engine))
        EXPECT_EQ(f.find("MissionRoot"), std::string::npos) << f;
}

TEST(MissionSelection, ALockedMissionOnlyLogsAndAnOpenOneLeadsToItsLevels) {
    MenuScene s("1_5");
    s.screens->setScreen(ScreenId::MissionSelection);
    s.step(0.1);
    // The press itself succeeds on a locked mission; the refusal shows in the log line, the
    // unchanged screen and the missing click.
    ASSERT_TRUE(s.press("Mission2"));
    EXPECT_TRUE(s.logged("Sorry Misssion Closed"));
    EXPECT_EQ(s.screen(), toInt(ScreenId::MissionSelection));
    EXPECT_TRUE(s.sounds.take().empty());

    ASSERT_TRUE(s.press("Mission1"));
    EXPECT_EQ(s.screen(), toInt(ScreenId::LevelSelection));
    EXPECT_EQ(GameController::Instance(s.engine).SelectedMission, 1);
    EXPECT_EQ(s.sounds.take(), (std::vector<std::string>{"sound: click 1.00"}));
}

TEST(LevelSelection, SelectingMovesTheHighlightAndALockedStageKeepsIt) {
    // Opens all of map 1 and stages 1 to 3 of map 2, so stage 4 of map 2 is the first locked one.
    LevelScreen s("2_3");
    const std::string selected = LevelSelectionUI::kSelectedSprite;
    const std::string open = LevelSelectionUI::kClearedLevel;

    ASSERT_TRUE(s.press(1, 5));
    EXPECT_EQ(s.look(1, 5), selected);
    ASSERT_TRUE(s.press(2, 2));
    EXPECT_EQ(s.look(1, 5), open) << "the first returns to the open look";
    EXPECT_EQ(s.look(2, 2), selected);
    EXPECT_EQ(s.text("lvlNumbText"), "# 2");

    ASSERT_TRUE(s.press(2, 4));
    // Three frames suffice because this message appears whole: typed at two frames a character,
    // its 15 characters would need 30.
    s.step(0.1);
    EXPECT_EQ(s.text("objectives"), "Level is locked");
    EXPECT_EQ(s.look(2, 2), selected) << "a locked stage keeps the earlier selection";
    EXPECT_EQ(s.look(2, 4), LevelSelectionUI::kLockedLvl);
    auto* ui = s.get<LevelSelectionUI>("LevelSelection");
    EXPECT_EQ(ui->currentMissionId, 2);
    EXPECT_EQ(ui->currentLevelId, 2);
}

TEST(LevelSelection, ASelectedStageShowsItsBriefingAndCashAndNextLeadsToTheWeapons) {
    LevelScreen s("1_2");
    const VexoGameDataLoaderInspector* table = GameController::Instance(s.engine).vexoGameDataLoader.get();
    ASSERT_NE(table, nullptr);
    // These lookups count from 1, like the stored progress and the stage buttons, while the
    // table's mission container is indexed from 0.
    const LevelFromInspector* level = table->GetMissionWithIndex(1)->GetLevelFromInspector(2);
    ASSERT_NE(level, nullptr);

    EXPECT_EQ(s.text("lvlNumbText"), "") << "no number before a stage is picked";
    ASSERT_TRUE(s.press("Briefing/Next"));
    EXPECT_EQ(s.text("objectives"), "Please select level");
    EXPECT_EQ(s.screen(), toInt(ScreenId::LevelSelection));
    EXPECT_EQ(s.text("lvlNumbText"), "");

    ASSERT_TRUE(s.press(1, 2));
    EXPECT_EQ(s.text("lvlNumbText"), "# 2");
    // Read before another frame has run: the briefing is there in full at once, and the typing
    // starts it over as frames pass.
    EXPECT_EQ(s.text("objectives"), level->lvlBriefings);
    EXPECT_EQ(s.text("Briefing/cash"), std::to_string(level->bonusList.front()));
    ASSERT_TRUE(s.press("Briefing/Next"));
    EXPECT_EQ(s.screen(), toInt(ScreenId::WeaponSelection));
    EXPECT_EQ(GameController::Instance(s.engine).SelectedMission, 1);
    EXPECT_EQ(GameController::Instance(s.engine).SelectedLevel, 2);
}

// The briefing line types itself in, with the typewriter's tick, each time a stage is chosen.
TEST(LevelSelection, TheBriefingTypesItselfInWithATick) {
    LevelScreen s("1_2");
    const std::string briefing =
        GameController::Instance(s.engine).vexoGameDataLoader->GetMissionWithIndex(1)->GetLevelFromInspector(2)->lvlBriefings;
    // Half a second is 15 frames, about 7 characters at two frames each, so a briefing longer than
    // 20 is still incomplete at the first check; the same 20 is the lower bound for the ticks
    // below.
    ASSERT_GT(briefing.size(), 20u);
    ASSERT_TRUE(s.press(1, 2));
    s.sounds.take();
    s.step(0.5);
    const std::string part = s.text("objectives");
    EXPECT_LT(part.size(), briefing.size());
    EXPECT_EQ(briefing.substr(0, part.size()), part);
    EXPECT_TRUE(s.get<Text>("objectives")->enabled()) << "drawn while it types";
    s.step(2.0 / 30.0 * static_cast<double>(briefing.size())); // a character per wait of 0.05 s: two frames
    EXPECT_EQ(s.text("objectives"), briefing);
    const auto heard = s.sounds.take();
    EXPECT_GE(std::count(heard.begin(), heard.end(), "sound: type_tick 1.00"), 20) << heard.size();
}

TEST(LevelSelection, AStageOutsideTheLevelTableSaysFight) {
    LevelScreen s("1_3");
    // Cuts mission 1 to its first level after the locks were set, so stage 3 stays open but has no
    // entry in the table.
    GameController::Instance(s.engine).vexoGameDataLoader->mission[0].levels.resize(1);
    ASSERT_TRUE(s.press(1, 3));
    EXPECT_EQ(s.text("objectives"), "Fight");
    EXPECT_TRUE(s.logged(" Level Selection ::  levelmeta is NUllllllll"));
}

TEST(LevelSelection, ShownAgainItKeepsItsLocksAndRevealsTheStagesAgain) {
    LevelScreen s("1_2");
    // Changed after the screen was first shown: if the locks were read again, stage 3 of map 1 and
    // stage 1 of map 3 would open.
    s.engine.prefs().setString("unlockedMissions", "3_1");
    s.screens->setScreen(ScreenId::MainMenu);
    s.step(0.1);
    s.screens->setScreen(ScreenId::LevelSelection);
    s.step(0.1);
    EXPECT_EQ(s.find("Map1/Level1"), nullptr) << "the stages wait for the reveal";
    // The full reveal has to run again before stage() can find the items.
    s.step(4.6);
    EXPECT_FALSE(s.stage(1, 2).islocked);
    EXPECT_TRUE(s.stage(1, 3).islocked) << "the lock states were read once for this screen";
    EXPECT_TRUE(s.stage(3, 1).islocked);
}

} // namespace
} // namespace vexo
