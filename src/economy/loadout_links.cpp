#include "economy/loadout_links.h"

#include "ui/hub_shortcuts.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {
void open(Engine& e, ScreenId id) {
    playButtonClick(e);
    if (auto* screens = e.findObjectOfType<UIScreensHandler>())
        screens->setScreen(id);
}
} // namespace

void LoadoutLinks::OpenWeapons() { open(engine(), ScreenId::WeaponSelection); }
void LoadoutLinks::OpenCharacters() { open(engine(), ScreenId::CharacterSelection); }

} // namespace vexo
