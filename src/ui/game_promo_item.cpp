/*
 * Keeps a copy of the promoted game's data, fills the button from it and opens its link on a
 * press.
 */
#include "ui/game_promo_item.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vexo {

GamePromoItem::GamePromoItem() {
    // Worked out on each read, so it follows the current game and is empty before SetInitials.
    field("game", [this] { return gameIconRef ? gameIconRef->name : std::string(); });
}

void GamePromoItem::SetInitials(const GameIcons& iconRef) {
    gameIconRef = iconRef;
    if (iconImage)
        iconImage->sprite = iconRef.icon;
    if (nameText)
        nameText->text = iconRef.name;
}

void GamePromoItem::Clicked() {
    if (gameIconRef)
        engine().app().openURL(gameIconRef->urlLink);
}

} // namespace vexo
