#pragma once
// The map of one mission on the level selection screen: its stage buttons, revealed one
// after another each time the map is shown.
#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class LevelSelectionItem;

class MapSelectionItem : public Component {
public:
    int32_t missionId = 1;
    std::vector<Ref<LevelSelectionItem>> levelItemInMapArray; // in child order
    float duration = 0.15f;
    bool isInitialised = false;

    MapSelectionItem();
    void awake() override;
    void onDisable() override;

    // The first `count` stages open, the rest locked.
    void UnlockLevels(int count);
    void setAllUnLocked();
    void setAllLocked();
    // `id` is the stage's place in the map, from 1.
    void SetAsNormal(int id);
    void SetAsSelected(int id);
    void ShowMap();

private:
    void collectItems();
    LevelSelectionItem* item(int id) const;
    Routine reveal();
};

} // namespace vexo
