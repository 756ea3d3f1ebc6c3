/*
 * Keeps a stage button's lock cover, number text and sprite in step with one flag, islocked.
 * UnlockLevel and LockLevel set the flag together with all three visuals, while SetAsNormal and
 * SetAsSelected only pick a sprite that suits it. A click is passed on to the LevelSelectionUI,
 * which decides whether the stage may be chosen.
 */
#include "ui/level_selection_item.h"

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/level_selection_ui.h"

namespace vexo {

LevelSelectionItem::LevelSelectionItem() {
    field("lvlNumb", lvlNumb, Access::ReadOnly);
    field("missionNumber", missionNumber, Access::ReadOnly);
    field("islocked", islocked, Access::ReadOnly);
}

void LevelSelectionItem::awake() {
    // A reference that is already set is kept; the scene is searched only when it is empty.
    if (!refLevelSelection)
        if (auto* screen = engine().findObjectOfType<LevelSelectionUI>())
            refLevelSelection = Ref<LevelSelectionUI>(*screen);
}

void LevelSelectionItem::start() {
    if (lvlNumbtxt)
        lvlNumbtxt->text = std::to_string(lvlNumb);
}

// Drops the selected look, so a button hidden while highlighted does not come back highlighted.
void LevelSelectionItem::onDisable() { SetAsNormal(); }

void LevelSelectionItem::LevelClicked() {
    if (!refLevelSelection) {
        Debug::logError("No UI");
        return;
    }
    if (lvlNumb == 0)
        Debug::logError("level selection :: level number not setted");
    refLevelSelection->LevelClicked(missionNumber, lvlNumb);
}

void LevelSelectionItem::UnlockLevel() {
    if (lockImage)
        lockImage->setActive(false);
    if (lvlNumbtxt)
        lvlNumbtxt->gameObject().setActive(true);
    islocked = false;
    showLook(Look::Open);
}

void LevelSelectionItem::LockLevel() {
    if (lockImage)
        lockImage->setActive(true);
    if (lvlNumbtxt)
        lvlNumbtxt->gameObject().setActive(false);
    islocked = true;
    showLook(Look::Locked);
}

// The normal look follows the flag, so taking the highlight off a locked stage does not make it
// look open.
void LevelSelectionItem::SetAsNormal() { showLook(islocked ? Look::Locked : Look::Open); }

void LevelSelectionItem::SetAsSelected() {
    // A locked button keeps its locked sprite when asked to look selected.
    if (!islocked)
        showLook(Look::Selected);
}

void LevelSelectionItem::showLook(Look look) {
    if (!thumb)
        return;
    // The looks are the screen's; a button without its screen keeps the default looks.
    const LevelSelectionUI* screen = refLevelSelection.get();
    switch (look) {
    case Look::Open: thumb->sprite = screen ? screen->clearedLevel : LevelSelectionUI::kClearedLevel; break;
    case Look::Selected: thumb->sprite = screen ? screen->selectedSprite : LevelSelectionUI::kSelectedSprite; break;
    case Look::Locked: thumb->sprite = screen ? screen->lockedLvl : LevelSelectionUI::kLockedLvl; break;
    }
}

} // namespace vexo
