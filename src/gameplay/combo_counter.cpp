/*
 * Polls the player's hit count each frame and turns it into the label's text, which is empty below
 * two hits or without a player.
 */
#include "gameplay/combo_counter.h"

#include <string>

#include "platform/combat/player_combat.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace vexo {

void ComboCounter::update() {
    Text* label = combo.get();
    if (!label)
        return;
    const PlayerCombat* player = engine().findObjectOfType<PlayerCombat>();
    const int hits = player ? player->comboHits() : 0;
    // A single blow is no combo.
    std::string shown = hits >= 2 ? std::to_string(hits) + " HITS" : std::string();
    // The label is written only when its text changes.
    if (label->text != shown)
        label->text = std::move(shown);
}

} // namespace vexo
