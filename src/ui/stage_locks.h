#pragma once
// Which missions and stages the player may choose, from the stored progress: the furthest
// unlocked mission and the furthest unlocked stage within it.
namespace vexo {

struct StageProgress {
    int mission = 1; // furthest unlocked mission
    int level = 1;   // furthest unlocked stage of that mission
};

constexpr bool isMissionLocked(int mission, StageProgress progress) { return mission > progress.mission; }

constexpr bool isStageLocked(int mission, int stage, StageProgress progress) {
    return mission > progress.mission || (mission == progress.mission && stage > progress.level);
}

} // namespace vexo
