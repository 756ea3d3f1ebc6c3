/*
 * Lays out the promotions screen as two groups side by side: one large featured button on the left
 * and three small ones stacked on the right. Each button carries its own GamePromoItem, which
 * holds the icon and name to fill in and receives the tap. The two group objects go to the
 * PromotionalSplashUIController on the screen, which reaches the buttons through them.
 */
#include "scenes/menu/shell_build.h"
#include "ui/game_promo_item.h"
#include "ui/promotional_splash_ui_controller.h"

namespace vexo {

namespace {

// The featured button shows a large icon over the name; the small ones an icon beside it.
GamePromoItem& promoButton(Engine& e, std::string name, GameObject& parent, const RectPlacement& place, bool large) {
    Button& b = layout::button(e, std::move(name), parent, place, "", "ui/panel");
    auto& item = b.gameObject().addComponent<GamePromoItem>();
    const Vec2 size = place.sizeDelta;
    // Offsets of the small layout run from the button's centre. At 580 wide the icon sits at -290
    // + 70 = -220 and ends at -172; the label is 400 wide around 60, so it starts at -140 and
    // stops 30 short of the right edge.
    const RectPlacement icon = large ? layout::top(0, -150, {240, 240}) : layout::at(-size.x / 2 + 70, 0, {96, 96});
    const RectPlacement label = large ? layout::bottom(0, 40, {size.x - 16, 44})
                                      : layout::at(60, 0, {size.x - 180, 44});
    item.iconImage = layout::image(e, "Icon", b.gameObject(), icon, "menu/icon-games");
    item.iconImage->raycastTarget = false;
    item.nameText = layout::text(e, "Name", b.gameObject(), label, "Coming soon",
                                 large ? layout::kHeading : layout::kButtonText);
    layout::onClick(b, item, &GamePromoItem::Clicked);
    return item;
}

} // namespace

void buildPromotions(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& screen = menu.at(ScreenId::Promotions);
    menuBackdrop(e, screen);
    layout::screenTitle(e, screen, "MORE GAMES");

    GameObject& featured = layout::group(e, "splashPromoRoot", screen, layout::at(-300, -70, {380, 420})).gameObject();
    layout::text(e, "Label", featured, layout::top(0, 20, {380, 36}), "FEATURED", layout::kButtonText,
                 TextAnchor::MiddleCenter, layout::kTextMuted);
    promoButton(e, "Featured", featured, layout::at(0, -20, {380, 380}), true);

    GameObject& hot = layout::group(e, "gamesPromoRoot", screen, layout::at(230, -70, {580, 420})).gameObject();
    layout::text(e, "Label", hot, layout::top(0, 20, {580, 36}), "HOT GAMES", layout::kButtonText,
                 TextAnchor::MiddleCenter, layout::kTextMuted);
    // Centres fall at -70, -210 and -350; a step of 140 for a height of 124 leaves 16 between
    // buttons.
    for (int g = 1; g <= 3; ++g)
        promoButton(e, "Promo" + std::to_string(g), hot, layout::top(0, -70 - (g - 1) * 140.0f, {580, 124}), false);

    auto& panel = screen.addComponent<PromotionalSplashUIController>();
    panel.splashPromoRoot = Ref<GameObject>(featured);
    panel.gamesPromoRoot = Ref<GameObject>(hot);
}

} // namespace vexo
