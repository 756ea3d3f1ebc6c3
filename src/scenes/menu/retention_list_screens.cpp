// The daily tasks and achievements screens, and their row templates.
#include "retention/achievement_model_ui.h"
#include "retention/achievements_ui_controller.h"
#include "retention/daily_task_ui_controller.h"
#include "retention/task_model_ui.h"
#include "retention/task_panel_ui.h"
#include "scenes/common/layout.h"
#include "scenes/menu/retention_screens.h"
#include "ui/scrollable_ui.h"

namespace vexo {

namespace {

using namespace layout;

// Both lists work out their viewport heights from these two, so a taller row also makes the
// viewports taller.
constexpr Vec2 kRowSize{980, 112};
constexpr int kRowGap = 14;

// The parts every row has, wired into `row` (TaskModelUI or AchievementModelUI).
template <class Row>
Row& buildRow(Engine& e, GameObject* parent, const char* name) {
    // Row is a template parameter, so both row types must offer the same member names; one that
    // lacks a field or ClaimPressed does not compile. The texts start empty and are the row's to
    // fill.
    GameObject& object = createRect(e, name, parent, at(0, 0, kRowSize)).gameObject();
    object.addComponent<Image>("ui/panel");
    auto& row = object.addComponent<Row>();
    row.heading = text(e, "heading", object, topLeft(250, -30, {460, 40}), "", kBody, TextAnchor::MiddleLeft);
    row.details = text(e, "details", object, topLeft(250, -66, {460, 32}), "", kSmall, TextAnchor::MiddleLeft,
                       kTextMuted);
    row.progressVal = bar(e, "progressVal", object, bottomLeft(250, 18, {460, 14}));
    row.stepsCount = text(e, "stepsCount", object, at(145, 0, {120, 40}), "", kBody);
    row.rewardImage = image(e, "rewardImage", object, at(235, 0, {44, 44}), "icons/cash");
    row.reward = text(e, "reward", object, at(300, 0, {80, 40}), "", kBody, TextAnchor::MiddleLeft, kGold);
    // Takes the first two of the four kinds by position, cash and coins, so a new order in
    // rewardKindSprites() changes what the rows show.
    row.rewardSprites = {rewardKindSprites()[0], rewardKindSprites()[1]};
    Button& claim = button(e, "ClaimPressed", object, layout::at(410, 0, {130, 60}), "CLAIM", "ui/button");
    onClick(claim, row, &Row::ClaimPressed);
    row.claimButton = claim;
    // Has the same place and size as the claim button and starts inactive, so a new row shows
    // CLAIM alone; with both active they would overlap.
    GameObject& mark = group(e, "claimed", object, layout::at(410, 0, {130, 60})).gameObject();
    image(e, "Check", mark, layout::at(-40, 0, {40, 40}), "icons/check");
    text(e, "Label", mark, layout::at(18, 0, {80, 40}), "DONE", kSmall, TextAnchor::MiddleLeft, kSuccess);
    mark.setActive(false);
    row.claimed = mark;
    return row;
}

// A plain function around the row template, in the form that registerTemplate is given: engine and
// parent in, the row's object out.
GameObject& buildTaskRow(Engine& e, GameObject* parent) {
    return buildRow<TaskModelUI>(e, parent, kTaskRowTemplate).gameObject();
}

GameObject& buildAchievementRow(Engine& e, GameObject* parent) {
    return buildRow<AchievementModelUI>(e, parent, kAchievementRowTemplate).gameObject();
}

// A list of rows under the title: the viewport, and the laid-out container in it.
ScrollableUi& buildList(Engine& e, GameObject& screen, float height) {
    // Moving the centre down by half the height keeps the viewport's top edge 215 below the top of
    // the screen. For a height of 364 the centre lies at -215 - 182 = -397.
    GameObject& viewport = group(e, "Viewport", screen, top(0, -215 - height / 2, {kRowSize.x, height})).gameObject();
    auto& list = group(e, "List", viewport, fill()).gameObject().addComponent<ScrollableUi>();
    list.Gap = kRowGap;
    return list;
}

// The panel around a list: its page (returned, for the list), the exit button and the gift
// popup of a claim.
GameObject& buildPanel(Engine& e, GameObject& screen) {
    auto& panel = screen.addComponent<TaskPanelUI>();
    // Only the list goes into the page; the exit button and the gift popup hang on the screen
    // itself, beside it.
    GameObject& page = group(e, "Page", screen).gameObject();
    panel.panelsArray.emplace_back(page);
    Button& exit = iconButton(e, "Exit", screen, bottomLeft(70, 60, kRoundButton), "icons/back");
    onClick(exit, panel, &TaskPanelUI::Exit);
    panel.rewardSprites = {"icons/star"};
    panel.rewardScreen = retentionGiftPopUp(e, "RewardPopUp", screen);
    return page;
}

} // namespace

// The checks let the menu be built again on the same engine without registering a name twice. This
// has to run before rows are created by these names, and buildMenu sees to that by calling it,
// through addRetentionSceneObjects, ahead of the screen builders.
void registerRetentionRowTemplates(Engine& engine) {
    if (!engine.hasTemplate(kTaskRowTemplate))
        engine.registerTemplate(kTaskRowTemplate, buildTaskRow);
    if (!engine.hasTemplate(kAchievementRowTemplate))
        engine.registerTemplate(kAchievementRowTemplate, buildAchievementRow);
}

void buildDailyTaskScreen(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& s = menu.at(ScreenId::DailyTasks);
    backdrop(e, s);
    // Comes before buildList, which needs the page returned here as its parent.
    GameObject& page = buildPanel(e, s);
    screenTitle(e, s, "DAILY TASKS");
    auto& controller = s.addComponent<DailyTaskUIController>();
    controller.dayCount = text(e, "dayCount", s, top(0, -185, {400, 40}), "DAY 1", kHeading, TextAnchor::MiddleCenter,
                               kGold);
    // Hands over the template's name, not a row: no rows are made while the screen is being built.
    controller.taskItemPrefab = kTaskRowTemplate;
    // Three rows and the two gaps between them: 3 * 112 + 2 * 14 = 364.
    controller.scroller = buildList(e, page, 3 * kRowSize.y + 2 * kRowGap);
    text(e, "Hint", s, bottom(0, 60, {1000, 36}), "Claim every task, and the next day's tasks open a day later",
         kSmall, TextAnchor::MiddleCenter, kTextMuted);
}

void buildAchievementScreen(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& s = menu.at(ScreenId::Achievements);
    backdrop(e, s);
    GameObject& page = buildPanel(e, s);
    screenTitle(e, s, "ACHIEVEMENTS");
    auto& controller = s.addComponent<AchievementsUIController>();
    controller.rowTemplate = kAchievementRowTemplate;
    // Room for one page, with a gap counted for each row: 112 + 14 = 126 per row, so one gap is
    // left over below the last. Using the controller's kRowsPerPage keeps the viewport in step
    // with the page size.
    controller.scroller = buildList(e, page, AchievementsUIController::kRowsPerPage * (kRowSize.y + kRowGap));
    button(e, "PreviousPage", s, bottom(-200, 60, kButton), "PREVIOUS", controller,
           &AchievementsUIController::PreviousPage, "ui/button-secondary");
    controller.pageText = text(e, "pageText", s, bottom(0, 60, {160, 50}), "1 / 1", kBody);
    button(e, "NextPage", s, bottom(200, 60, kButton), "NEXT", controller, &AchievementsUIController::NextPage,
           "ui/button-secondary");
}

} // namespace vexo
