#pragma once
// The daily tasks screen: "DAY n" and one row per task of the current day, rebuilt when
// the day moves on (at once when it shows, else at its next showing) and refreshed every
// time the screen is shown.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class ScrollableUi;
class TaskModelUI;
class Text;
struct TaskModel;

class DailyTaskUIController : public Component {
public:
    std::vector<TaskModel*> taskModels;
    std::vector<Ref<TaskModelUI>> taskModelsUIList;
    Ref<Text> dayCount;
    bool isInitialised = false;
    std::string taskItemPrefab;
    Ref<ScrollableUi> scroller;

    void awake() override;
    void onEnable() override;

private:
    int shownDayId = 0; // the day the rows were taken from

    void takeCurrentDay();
    void showDayIfMovedOn();
    void buildRows();
    void refreshRows();
};

} // namespace vexo
