/*
 * Switches between weapon and character selection; both buttons share one helper that plays the
 * click before it shows the screen.
 */
#include "economy/loadout_links.h"

#include "ui/hub_shortcuts.h"
#include "ui/menu_links.h"

namespace vexo {

namespace {
void open(Engine& e, ScreenId id) {
    playButtonClick(e);
    showScreen(e, id);
}
} // namespace

void LoadoutLinks::OpenWeapons() { open(engine(), ScreenId::WeaponSelection); }
void LoadoutLinks::OpenCharacters() { open(engine(), ScreenId::CharacterSelection); }

} // namespace vexo
