#pragma once
// One stage button of a map: its number, a lock while the stage is out of reach, and the
// open, selected or locked look.
#include <cstdint>

#include "platform/engine/engine.h"

namespace vexo {

class Image;
class LevelSelectionUI;
class Text;

class LevelSelectionItem : public Component {
public:
    int32_t lvlNumb = 0;
    int32_t missionNumber = 0;
    Ref<Text> lvlNumbtxt;
    Ref<Image> thumb;
    Ref<GameObject> lockImage;
    Ref<LevelSelectionUI> refLevelSelection;
    bool islocked = true;

    LevelSelectionItem();
    void awake() override;
    void start() override;
    void onDisable() override;

    void LevelClicked();
    void UnlockLevel();
    void LockLevel();
    void SetAsNormal();
    void SetAsSelected();
    void SetInitials(int32_t missionNumb) { missionNumber = missionNumb; }

private:
    enum class Look { Open, Selected, Locked };
    void showLook(Look look);
};

} // namespace vexo
