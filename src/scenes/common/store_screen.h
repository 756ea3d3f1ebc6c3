#pragma once
// The store screen, laid out once for the three places it appears: screen 6 of the menu,
// the "Store" scene and the stage's in-game store. Objects a script reaches by name:
//
//   MainScreenitemClicked0..3   tabs: armour, medipacks, missiles, air strikes (page 1 opens)
//   BackClicked (without a top bar), ContinuePressed, OpenWeapons, OpenCharacters (with a screen handler)
//   MediPackLeftClicked, MediPackRightClicked, MediPackClicked0..2, MediPackBuyClicked
//   ArmourPackLeftClicked, ArmourRightClicked, ArmourPackClicked0..3, ArmourPackBuySelected
//   MissilePackClicked0..2, AirStrikePackClicked0..2
//   texts mediPackTotalCount, mediPackSingleCost, mediPackSingleValue, missilePackTotalCount,
//   airStrikePackTotalCount, armourPackSingleCost, armourSingleValue
#include "platform/engine/engine.h"

namespace vexo {

class StoreUIController;

struct StoreScreenOptions {
    bool isGamePlay = false;
    // With a screen handler the store links to the weapon and character screens.
    bool linksToLoadout = false;
    // Off where a top bar over the screens brings the back button.
    bool ownBackButton = true;
};

// Fills `screen` (an inactive object filling its parent) and returns its controller.
StoreUIController& buildStoreScreen(Engine& e, GameObject& screen, StoreScreenOptions options);

} // namespace vexo
