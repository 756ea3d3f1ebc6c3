/*
 * Gathers the stage buttons among its object's children and locks, highlights and reveals them by
 * their place in the list. On awake the buttons get the mission id and are hidden; ShowMap
 * switches them on one at a time, and onDisable hides them again for the next reveal. The order of
 * the children therefore decides which button a stage id means.
 */
#include "ui/map_selection_item.h"

#include <limits>

#include "ui/level_selection_item.h"

namespace vexo {

namespace {
constexpr float kAfterReveal = 0.01f;
} // namespace

MapSelectionItem::MapSelectionItem() {
    field("missionId", missionId, Access::ReadOnly);
    field("isInitialised", isInitialised, Access::ReadOnly);
}

void MapSelectionItem::collectItems() {
    // Emptied first, so collecting again in awake after UnlockLevels has already filled the list
    // leaves no duplicates.
    levelItemInMapArray.clear();
    for (const auto& child : gameObject().children())
        if (auto* item = child->getComponent<LevelSelectionItem>())
            levelItemInMapArray.emplace_back(*item);
}

void MapSelectionItem::awake() {
    collectItems();
    for (const auto& item : levelItemInMapArray) {
        item->SetInitials(missionId);
        item->gameObject().setActive(false);
    }
    isInitialised = true;
}

void MapSelectionItem::onDisable() {
    for (const auto& item : levelItemInMapArray)
        if (item)
            item->gameObject().setActive(false);
}

void MapSelectionItem::UnlockLevels(int count) {
    // Locks can be asked for before awake has filled the list, so it is collected here on demand.
    if (levelItemInMapArray.empty())
        collectItems();
    for (size_t i = 0; i < levelItemInMapArray.size(); ++i) {
        if (!levelItemInMapArray[i])
            continue;
        // With a count of 2, entries 0 and 1 open and entry 2 onwards is locked.
        if (static_cast<int>(i) < count)
            levelItemInMapArray[i]->UnlockLevel();
        else
            levelItemInMapArray[i]->LockLevel();
    }
}

// No index reaches the largest int, so the whole map opens whatever its size.
void MapSelectionItem::setAllUnLocked() { UnlockLevels(std::numeric_limits<int>::max()); }

void MapSelectionItem::setAllLocked() { UnlockLevels(0); }

// Id 1 is entry 0. An id outside the list, or a button that is gone, gives null, and the two
// callers then do nothing.
LevelSelectionItem* MapSelectionItem::item(int id) const {
    if (id < 1 || id > static_cast<int>(levelItemInMapArray.size()))
        return nullptr;
    return levelItemInMapArray[static_cast<size_t>(id - 1)].get();
}

void MapSelectionItem::SetAsNormal(int id) {
    if (LevelSelectionItem* i = item(id))
        i->SetAsNormal();
}

void MapSelectionItem::SetAsSelected(int id) {
    if (LevelSelectionItem* i = item(id))
        i->SetAsSelected();
}

void MapSelectionItem::ShowMap() { startRoutine("ShowMap", reveal()); }

Routine MapSelectionItem::reveal() {
    // A copy: a stage button may be destroyed while the reveal waits.
    const std::vector<Ref<LevelSelectionItem>> items = levelItemInMapArray;
    for (const auto& item : items) {
        if (item)
            item->gameObject().setActive(true);
        co_await seconds(duration);
    }
    co_await seconds(kAfterReveal);
}

} // namespace vexo
