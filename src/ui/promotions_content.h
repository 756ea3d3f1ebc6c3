#pragma once
// Reads the two game lists of resources/content/promotions.json:
//
//   {"featured": [{"name": "Vexo Racer", "link": "HotGameLink1", "icon": "menu/promo-1"}, ...],
//    "hotGames": [...]}
//
// "link" names a setting that holds the game's store address, so the addresses stay with
// the other outside addresses. A bad entry is logged and left out; the rest are kept.
#include <vector>

#include "ui/promotional_splash_screen_controller.h"

namespace vexo {

class JsonValue;
class Settings;

struct PromotionLists {
    std::vector<GameIcons> featured;
    std::vector<GameIcons> hotGames;
};

PromotionLists readPromotions(const JsonValue& content, const Settings& settings);

} // namespace vexo
