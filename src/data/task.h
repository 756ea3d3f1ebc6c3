#pragma once
// One objective of a stage, read from a task object of the missions file.
#include <cstdint>
#include <string>

namespace vexo {

class VexoMap;

struct Task {
    int32_t type = 0;
    std::string name;
    int32_t count = 0;
    // Progress, never set by the file.
    int32_t currentCount = 0;
    bool isCompleted = false;
    std::string objectives;

    Task() = default;
    // Reads "objectives", "name", "type" and "count"; a missing map logs and leaves the
    // task empty.
    explicit Task(const VexoMap* tasks);

    // Takes over the objective of `t` with its progress reset; `name` and `isCompleted`
    // stay as they are.
    void copyConstructor(const Task* t);
};

} // namespace vexo
