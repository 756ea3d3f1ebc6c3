#pragma once
// The interface templates the popup manager and the screens instantiate by name, and
// builders for the popup pieces that scenes carry. Objects are named so tests and the
// driver find them:
//
//   "CongratsScreen"          Root/{CongratsBar/Title, Desc, Reward, BottomBar/OK}
//   "NotEnoughAnimatedText"   Desc
//   "NotEnoughCashUI"         LeftBar/Desc, BottomBar/{WatchVideo, Cancel}
//   "RateUsScreen"            top/textDesc, hotGames/{Game1..Game3}, bottom/{NoPressed, MoreGames, YesPressed}
//
// Each is built inactive, so the creator places it before its show actions run.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

void registerUiTemplates(Engine& engine);

// The layout of the not-enough-cash window without its controller; the window's owner
// registers "NotEnoughCashUI" again with its controller added.
GameObject& buildNotEnoughCashLayout(Engine& engine, GameObject* parent);

// A popup: a shade over all its parent carrying a wired PopUpBaseUI, and in the middle its
// "Bar" with "Title", "Description", "Ok" and "Cancel"; built inactive.
GameObject& createPopUpBar(Engine& engine, std::string name, GameObject& parent, Vec2 size);

// The gift popup: a shade with a "Panel", the "Reward" image, its "Amount" and an "OK"
// button on a canvas group, carrying a wired RewardpopupUIController; built inactive.
GameObject& createGiftPopUp(Engine& engine, std::string name, GameObject& parent);

} // namespace vexo
