#pragma once
// The daily tasks screen: "DAY n" and one row per task of the current day, rebuilt when
// the day moves on and refreshed every time the screen is shown.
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
    void takeCurrentDay();
    void buildRows();
    void refreshRows();
};

} // namespace vexo
