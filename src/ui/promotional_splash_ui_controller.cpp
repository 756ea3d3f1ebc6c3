/*
 * Fills a panel's promotion buttons from the catalogue at the hub. awake collects the items under
 * the two roots, and start hides the parts not wanted, copies games into the items and starts the
 * timer that swaps the featured game. Without a catalogue the buttons stay as they were and no
 * timer runs.
 */
#include "ui/promotional_splash_ui_controller.h"

#include "core/game_controller.h"
#include "ui/game_promo_item.h"
#include "ui/promotional_splash_screen_controller.h"

namespace vexo {

namespace {

// Looks at direct children only and keeps their order, which decides the game each item gets.
std::vector<Ref<GamePromoItem>> itemsUnder(GameObject* root) {
    std::vector<Ref<GamePromoItem>> items;
    if (root)
        for (const auto& child : root->children())
            if (auto* item = child->getComponent<GamePromoItem>())
                items.emplace_back(*item);
    return items;
}

// Pairs by position up to the shorter list: 4 items and 3 games leave the last item unchanged.
void fill(const std::vector<Ref<GamePromoItem>>& items, const std::vector<GameIcons>& games) {
    for (size_t k = 0; k < items.size() && k < games.size(); ++k)
        if (items[k])
            items[k]->SetInitials(games[k]);
}

} // namespace

PromotionalSplashUIController::PromotionalSplashUIController() {
    field("showFeature", showFeature);
    field("showHotGames", showHotGames);
    expose("ChangeFeaturedImages", &PromotionalSplashUIController::ChangeFeaturedImages);
}

void PromotionalSplashUIController::awake() {
    splashPromoItem = itemsUnder(splashPromoRoot.get());
    if (gamesPromoRoot)
        gamePromoItems = itemsUnder(gamesPromoRoot.get());
}

void PromotionalSplashUIController::start() {
    if (!showFeature && splashPromoRoot)
        splashPromoRoot->setActive(false);
    if (!showHotGames && gamesPromoRoot)
        gamesPromoRoot->setActive(false);
    // Read here and not in awake, because the catalogue registers at the hub in its own awake.
    refSplashScreen = GameController::Instance(engine()).promotionalSplashes;
    if (!refSplashScreen)
        return;
    fill(splashPromoItem, refSplashScreen->featuredGamesList);
    if (gamesPromoRoot)
        fill(gamePromoItems, refSplashScreen->hotGamesList);
    // Changes come 4, 7, 10 s after this call and so on.
    if (showFeature)
        invokeRepeating("ChangeFeaturedImages", kFirstChange, kChangeEvery);
}

void PromotionalSplashUIController::ChangeFeaturedImages() {
    if (!refSplashScreen || splashPromoItem.empty() || !splashPromoItem.front())
        return;
    const auto& games = refSplashScreen->featuredGamesList;
    if (games.empty())
        return;
    // Picks do not depend on the game now showing, so the same one can come up twice running.
    const int pick = engine().random().range(0, static_cast<int>(games.size()));
    splashPromoItem.front()->SetInitials(games[static_cast<size_t>(pick)]);
}

} // namespace vexo
