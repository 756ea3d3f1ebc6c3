#include "data/task.h"

#include "data/record_fields.h"
#include "platform/engine/log.h"

namespace vexo {

Task::Task(const VexoMap* tasks) {
    if (!tasks) {
        Debug::log("Mission :: Stage :: tasks :: constructor : enemy map is null");
        return;
    }
    // Task fields are text and integers, which never fail to read.
    RecordFields(*tasks)
        .text("objectives", objectives)
        .text("name", name)
        .integer("type", type, 1)
        .integer("count", count, 1);
    isCompleted = false;
    currentCount = 0;
}

void Task::copyConstructor(const Task* t) {
    if (!t) {
        Debug::log("Mission :: Stage :: tasks :: constructor :task is null");
        return;
    }
    objectives = t->objectives;
    type = t->type;
    count = t->count;
    currentCount = 0;
}

} // namespace vexo
