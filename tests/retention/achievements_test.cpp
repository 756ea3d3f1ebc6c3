/*
 * Checks how achievement steps are counted, stored, shown and claimed on a test Device. Steps
 * arrive as a type number, either through the updateAchievement report or by a direct call on the
 * manager, and the effects are read back from the models, the preferences and the log. A value
 * planted in the preferences takes effect at the next launch, so some tests launch twice. The
 * screen tests go through AchievementScreen, which puts its own list into the manager before the
 * screen is shown, so that the rows are filled from that list.
 */
#include <gtest/gtest.h>

#include "core/progress_reports.h"
#include "data/vexo_map.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "retention/achievement_model_ui.h"
#include "retention/achievements_manager.h"
#include "retention/achievements_ui_controller.h"
#include "retention/retention_device.h"
#include "ui/ui_screens_handler.h"

namespace vexo {
namespace {

using namespace test;

AchievementsManager& achievements(Device& d) { return *d.hub().achievementManager; }

AchievementModel model(int id, int type, int steps, std::vector<int32_t> reward = {0, 0}) {
    AchievementModel m;
    m.id = id;
    m.name = std::string("A").append(std::to_string(id));
    m.type = type;
    m.totalSteps = steps;
    m.rewardType = std::move(reward);
    return m;
}

TEST(Achievements, StepsCountByTypeUntilCompleteAndNoFurther) {
    Device d;
    d.launch();
    // Id 1 has type 2 and three steps, while ids 2 and 3 share type 7. Reporting type 2 three
    // times must therefore complete id 1 and leave id 2 alone, which a mix-up of id and type would
    // not.
    achievements(d).setModelFromJson({model(1, 2, 3), model(2, 7, 1), model(3, 7, 2)});
    for (int i = 0; i < 3; ++i)
        ProgressReports::of(d.engine()).updateAchievement.emit(2);
    AchievementModel& three = *achievements(d).getModelWithId(1);
    EXPECT_TRUE(three.isCompleted);
    EXPECT_EQ(d.prefs().getInt("AchievementModel1progress"), 3);
    EXPECT_EQ(d.prefs().getInt("AchievementModel1isCompleted"), 1);
    // A fourth report finds the model complete: it is logged and the count stays at 3 of 3.
    ProgressReports::of(d.engine()).updateAchievement.emit(2);
    EXPECT_TRUE(d.logged(" achievement id : 1 already Completed"));
    EXPECT_EQ(three.currentStep, 3);

    achievements(d).updateAchievement(7);
    EXPECT_EQ(achievements(d).getModelWithId(2)->currentStep, 1) << "every achievement of the type";
    EXPECT_EQ(achievements(d).getModelWithId(3)->currentStep, 1);
    achievements(d).updateAchievement(8);
    EXPECT_TRUE(d.logged("VEXO :: no achievement found with type 8"));
}

TEST(Achievements, AStoredProgressAboveTheStepsNeverCompletes) {
    Device d;
    d.launch();
    d.prefs().setInt("AchievementModel11progress", 4); // "Ten Down" needs 1
    // The stored 4 is read by this launch. The next step makes 5, already past the total of 1, and
    // going past the total does not count as reaching it.
    d.launch();
    achievements(d).updateAchievement(8);
    EXPECT_EQ(achievements(d).getModelWithId(11)->currentStep, 5);
    EXPECT_FALSE(achievements(d).getModelWithId(11)->isCompleted);
}

TEST(Achievements, TheTwentyAndThirtyMinuteStepsComeOncePerRunOnGameTime) {
    Device d;
    d.launch();
    AchievementModel& twenty = *achievements(d).getModelWithType(6);
    AchievementModel& thirty = *achievements(d).getModelWithType(7);
    // 1199 seconds are one short of twenty minutes. The next second gives the 20-minute step, and
    // 600 more make 1800, the thirty minutes of the other type.
    d.play(1199, 0.5);
    EXPECT_EQ(twenty.currentStep, 0);
    d.play(1, 0.5);
    EXPECT_EQ(twenty.currentStep, 1);
    EXPECT_EQ(thirty.currentStep, 0);
    d.play(600, 0.5);
    EXPECT_EQ(thirty.currentStep, 1);
    d.play(3600, 1.0);
    EXPECT_EQ(twenty.currentStep, 1) << "once per run";
    d.launch();
    d.play(1500, 1.0);
    // "Dedicated" and "Marathon" need 5 steps each; 25 minutes make a 20-minute step only.
    EXPECT_EQ(achievements(d).getModelWithId(8)->currentStep, 2) << "the next run counts again";
    EXPECT_EQ(achievements(d).getModelWithId(10)->currentStep, 1);
    EXPECT_TRUE(d.logged(" achievement id : 7 already Completed"));
}

TEST(AchievementModel, AMapGivesNameTypeDetailsAndStepsAndNullIsLogged) {
    const VexoMap map = VexoMap::fromJsonText(R"({"name":"Hero","details":"Win","totalSteps":4,"rewardType":[1,2]})");
    const AchievementModel m(&map);
    EXPECT_EQ(m.name, "Hero");
    EXPECT_EQ(m.details, "Win");
    EXPECT_EQ(m.totalSteps, 4);
    EXPECT_EQ(m.type, 0) << "absent: left at its initial value";
    EXPECT_TRUE(m.rewardType.empty()) << "not read";
    // The engine has to exist before the null map is tried, since the message is read from its
    // log.
    Engine engine;
    const AchievementModel none(nullptr);
    EXPECT_EQ(engine.log().lines().back(),
              "Achievements :: achievementModelDetail :: constructor : achievementModelDetail map is null");
}

// The achievements screen of the real menu scene.
struct AchievementScreen {
    Device device;
    AchievementsUIController* screen = nullptr;

    explicit AchievementScreen(std::vector<AchievementModel> list = {}) {
        device.launch(true);
        // An empty list keeps the shipped achievements, which the paging test needs. A given list
        // must be in place before show().
        if (!list.empty())
            achievements(device).setModelFromJson(std::move(list));
        screen = device.engine().findObjectOfType<AchievementsUIController>(true);
        show();
        device.play(0.1);
    }
    // Showing the screen again also refreshes its rows, which the claim test relies on after a
    // step.
    void show() { device.engine().findObjectOfType<UIScreensHandler>()->setScreen(ScreenId::Achievements); }
    // The index is the place in the whole list across all pages, not an achievement id.
    AchievementModelUI& row(size_t i) { return *screen->achievementModelsUIList[i]; }
};

TEST(AchievementModelUI, RewardLabelsAndClaimsPayCashThenCoinsOnce) {
    struct Case {
        std::vector<int32_t> reward;
        const char* label;
        const char* picture;
        int cash, coins;
    };
    // The reward holds cash first, then coins. The label and picture show the first kind with an
    // amount, so {100, 50} shows only the cash although both are paid.
    const Case cases[] = {
        {{0, 250}, "  250", "icons/coin", 0, 250},
        {{100, 50}, "100", "icons/cash", 100, 50},
    };
    for (const Case& c : cases) {
        AchievementScreen s({model(1, 2, 1, c.reward)});
        AchievementModelUI& row = s.row(0);
        EXPECT_EQ(row.reward->text, c.label);
        EXPECT_EQ(row.rewardImage->sprite, c.picture);
        EXPECT_FALSE(row.claimButton->interactable);
        achievements(s.device).updateAchievement(2);
        s.show();
        EXPECT_TRUE(row.claimButton->interactable);
        EXPECT_EQ(row.stepsCount->text, "1 / 1");
        row.ClaimPressed();
        // The second press must add nothing: the totals below are those of a single claim.
        row.ClaimPressed();
        EXPECT_EQ(s.device.store().GetTotalCashCount(), c.cash);
        EXPECT_EQ(s.device.store().GetTotalCoinsCount(), c.coins);
        EXPECT_TRUE(row.claimed->activeSelf());
        EXPECT_FALSE(row.claimButton->gameObject().activeSelf()) << "the marker takes the button's place";
        EXPECT_EQ(s.device.prefs().getInt("AchievementModel1isClaimed"), 1);
    }
}

TEST(AchievementsUIController, RowsComePageByPage) {
    AchievementScreen s;
    ASSERT_EQ(s.screen->achievementModelsUIList.size(), 12u);
    EXPECT_TRUE(s.row(0).gameObject().activeSelf());
    EXPECT_FALSE(s.row(3).gameObject().activeSelf());
    EXPECT_EQ(s.screen->pageText->text, "1 / 4");
    s.screen->NextPage();
    EXPECT_FALSE(s.row(0).gameObject().activeSelf());
    EXPECT_TRUE(s.row(3).gameObject().activeSelf());
    EXPECT_EQ(s.row(3).heading->text, "Lucky Spin");
    // Twelve rows on four pages make three a page, so row 3 opens the second. Five more presses
    // would lead to index 6, but the page stops at index 3. One step back then gives 2, which
    // shows that the extra presses were not counted.
    for (int i = 0; i < 5; ++i)
        s.screen->NextPage();
    EXPECT_EQ(s.screen->pageText->text, "4 / 4");
    s.screen->PreviousPage();
    EXPECT_EQ(s.screen->page, 2);
}

} // namespace
} // namespace vexo
