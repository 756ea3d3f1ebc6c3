#pragma once
// The catalogue of cross-promoted games: a list for the large featured picture and one for
// the row of small buttons. A persistent single instance, registered at the hub as
// `promotionalSplashes`; the menu scene fills its lists from the promotions content.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

struct GameIcons {
    std::string name;
    std::string urlLink;
    std::string icon; // sprite id
};

class PromotionalSplashScreenController : public Component {
public:
    std::vector<GameIcons> featuredGamesList;
    std::vector<GameIcons> hotGamesList;
    std::vector<std::string> gamesList; // carried, not consulted

    PromotionalSplashScreenController();
    static bool isCreated(Engine& engine);
    void awake() override;
};

} // namespace vexo
