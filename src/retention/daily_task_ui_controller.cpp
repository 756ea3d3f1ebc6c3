/*
 * Shows the current day's tasks as rows and keeps them in line with the day the task manager is
 * on. takeCurrentDay collects the tasks, buildRows makes a row for each, and refreshRows redraws
 * them. shownDayId remembers which day the rows came from; comparing it with the manager's day
 * tells whether a rebuild is due.
 */
#include "retention/daily_task_ui_controller.h"

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "platform/ui/text.h"
#include "retention/daily_task_manager.h"
#include "retention/row_list.h"
#include "retention/task_model_ui.h"

namespace vexo {

void DailyTaskUIController::awake() {
    field("isInitialised", isInitialised, Access::ReadOnly);
    takeCurrentDay();
    // The time counter and the stage move the day on too, not only this screen's check.
    if (DailyTaskManager* manager = GameController::Instance(engine()).taskManager.get())
        manager->dayBegan.connect(Ref<Object>(*this), [this](int) {
            // A hidden or not yet built screen ignores the signal; onEnable compares the day ids
            // and catches up.
            if (isInitialised && gameObject().activeInHierarchy()) {
                showDayIfMovedOn();
                refreshRows();
            }
        });
}

void DailyTaskUIController::takeCurrentDay() {
    taskModels.clear();
    DailyTaskManager* manager = GameController::Instance(engine()).taskManager.get();
    if (!manager)
        return;
    // The list holds pointers into the manager's own group, so that group's task list must not be
    // resized while rows use them.
    if (DailyTaskGroup* group = manager->getCurrentDayModel())
        for (TaskModel& task : group->dailyTaskModelsList)
            taskModels.push_back(&task);
    shownDayId = manager->currentDayId;
    if (dayCount)
        dayCount->text = "DAY " + std::to_string(manager->currentDayId);
}

void DailyTaskUIController::showDayIfMovedOn() {
    DailyTaskManager* manager = GameController::Instance(engine()).taskManager.get();
    if (!manager || manager->currentDayId == shownDayId)
        return;
    takeCurrentDay();
    buildRows();
}

void DailyTaskUIController::onEnable() {
    if (!isInitialised) {
        // shownDayId is still 0 if awake found no manager, so this test catches a manager that
        // came later as well as a day that moved on before the first showing.
        if (DailyTaskManager* manager = GameController::Instance(engine()).taskManager.get();
            manager && manager->currentDayId != shownDayId)
            takeCurrentDay();
        buildRows();
        isInitialised = true;
        refreshRows();
        if (VexoAdsManager* ads = GameController::Instance(engine()).adsManager.get())
            ads->LogScreen("Daily Task Menu", "default", 1);
        return;
    }
    if (DailyTaskManager* manager = GameController::Instance(engine()).taskManager.get())
        manager->checkForDay();
    // If the dayBegan handler has already rebuilt the rows during checkForDay, the ids match and
    // this does nothing.
    showDayIfMovedOn();
    refreshRows();
}

void DailyTaskUIController::buildRows() {
    // Old rows are dropped before the scroller test, so without a scroller the list stays empty
    // and refreshRows has nothing to touch.
    taskModelsUIList.clear();
    if (!scroller)
        return;
    taskModelsUIList = vexo::buildRows<TaskModelUI>(*scroller, static_cast<int>(taskModels.size()), taskItemPrefab,
                                                    " vexo : TaskModel UI Array initiated ");
    for (size_t i = 0; i < taskModelsUIList.size() && i < taskModels.size(); ++i)
        taskModelsUIList[i]->setModel(taskModels[i]);
}

void DailyTaskUIController::refreshRows() {
    for (const Ref<TaskModelUI>& row : taskModelsUIList)
        if (row)
            row->updateUI();
}

} // namespace vexo
