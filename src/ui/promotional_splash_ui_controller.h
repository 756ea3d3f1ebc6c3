#pragma once
// A promotion panel: fills its featured button(s) and small buttons from the catalogue at
// the hub and, when it shows the featured part, changes the featured game every 3 s.
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class GamePromoItem;
class PromotionalSplashScreenController;

class PromotionalSplashUIController : public Component {
public:
    static constexpr float kFirstChange = 4.0f;
    static constexpr float kChangeEvery = 3.0f;

    Ref<PromotionalSplashScreenController> refSplashScreen;
    Ref<GameObject> splashPromoRoot;
    Ref<GameObject> gamesPromoRoot;
    std::vector<Ref<GamePromoItem>> gamePromoItems;
    std::vector<Ref<GamePromoItem>> splashPromoItem;
    bool showFeature = true;
    bool showHotGames = true;

    PromotionalSplashUIController();
    void awake() override;
    void start() override;

    void ChangeFeaturedImages();
};

} // namespace vexo
