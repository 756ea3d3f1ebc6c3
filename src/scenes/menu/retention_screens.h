#pragma once
// The pieces of the retention screens that live in more than one file of the menu scene.
#include <string>
#include <vector>

#include "scenes/menu/menu_build.h"

namespace vexo {

inline constexpr const char* kTaskRowTemplate = "TaskRow";
inline constexpr const char* kAchievementRowTemplate = "AchievementRow";

// The pictures of the reward kinds: cash, coins, medipacks, spins.
inline const std::vector<std::string>& rewardKindSprites() {
    static const std::vector<std::string> sprites{"icons/cash", "icons/coin", "icons/medipack", "icons/wheel"};
    return sprites;
}

// The gift popup of the reward popups, in the look's sprites.
GameObject& retentionGiftPopUp(Engine& engine, std::string name, GameObject& parent);

void registerRetentionRowTemplates(Engine& engine);

} // namespace vexo
