#include "data/task.h"

#include <array>
#include <string_view>

#include "data/record_fields.h"
#include "platform/base/log.h"

namespace vexo {

namespace {
// The keys of a task object, in the order the file holds them.
enum Key : size_t { Type, Name, Count, Objectives, KeyCount };
constexpr std::array<std::string_view, KeyCount> kKeys = {"type", "name", "count", "objectives"};
} // namespace

Task::Task(const VexoMap* tasks) {
    if (!tasks) {
        Debug::log("Mission :: Stage :: tasks :: constructor : enemy map is null");
        return;
    }
    // Task fields are text and integers, which never fail to read.
    RecordFields(*tasks, kKeys)
        .text(Objectives, objectives)
        .text(Name, name)
        .integer(Type, type, 1)
        .integer(Count, count, 1);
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
