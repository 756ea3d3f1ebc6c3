/*
 * Builds the store screen in code: backdrop, heading, tabs, four pages and the notice for too few
 * coins. buildStoreScreen adds the StoreUIController early, and the page builders then fill its
 * lists and references while wiring button presses to its methods. Widgets and controller agree by
 * index: a tab passes the id of its page, a tile passes the number of its pack, and the lists are
 * filled in that same order.
 */
#include "scenes/common/store_screen.h"

#include <string>
#include <vector>

#include "economy/loadout_links.h"
#include "economy/not_enough_coins_ui.h"
#include "economy/store_ui_controller.h"
#include "scenes/common/layout.h"
#include "ui/balance_view.h"

namespace vexo {

namespace {

using namespace layout;

constexpr Vec2 kPage{880, 500};
// The selection marks add 12 each way, so a mark of 202 by 162 shows a rim of 6 around a tile of
// 190 by 150.
constexpr Vec2 kTile{190, 150};
// The selection marks and the highlight of the current tab: the accent face behind.
constexpr const char* kMark = "ui/button";

struct Pages {
    Engine& e;
    StoreUIController& store;
    GameObject& area;

    // Makes a hidden page with its heading and stores it at index `id`, which must not be negative
    // because it is cast to size_t.
    GameObject& page(int id, const char* title) {
        GameObject& p = panel(e, "Page" + std::to_string(id), area, fill());
        p.setActive(false);
        text(e, "Heading", p, top(0, -40, {600, 50}), title, kHeading);
        // Grows the list only when needed, so pages may be made in any order: making page 2 first
        // gives a list of 3 with two empty references before it.
        if (store.storeScreens.size() <= static_cast<size_t>(id))
            store.storeScreens.resize(static_cast<size_t>(id) + 1);
        store.storeScreens[static_cast<size_t>(id)] = Ref<GameObject>(p);
        return p;
    }
};

// A caption with its value text (the named field) beside it.
Text& figure(Engine& e, GameObject& parent, float x, float y, const char* caption, const char* field,
             const char* icon = nullptr) {
    // The value object carries the field's name and the others add a suffix, so
    // "mediPackSingleCost" comes with "mediPackSingleCostCaption" and "mediPackSingleCostIcon".
    text(e, std::string(field) + "Caption", parent, at(x - 90, y, {180, 40}), caption, kBody, TextAnchor::MiddleLeft,
         kTextMuted);
    if (icon)
        image(e, std::string(field) + "Icon", parent, at(x + 30, y, {32, 32}), icon);
    return text(e, field, parent, at(x + 130, y, {150, 40}), "0", kHeading, TextAnchor::MiddleLeft);
}

// A pack tile: its picture, "xN" and its price with the currency icon.
StoreUIController::PackLabels packTile(Engine& e, Button& tile, const char* picture, const char* currency) {
    GameObject& t = tile.gameObject();
    // A decoration that took the pointer would keep presses from the tile beneath it.
    image(e, "Picture", t, top(0, -42, {64, 64}), picture).raycastTarget = false;
    // Between the picture and the price.
    text(e, "Times", t, top(-14, -89, {24, 28}), "x", kSmall, TextAnchor::MiddleRight, kTextMuted);
    Text& count = text(e, "Count", t, top(28, -89, {60, 28}), "0", kBody, TextAnchor::MiddleLeft);
    image(e, "Currency", t, bottom(-40, 28, {28, 28}), currency).raycastTarget = false;
    Text& cost = text(e, "Cost", t, bottom(28, 28, {100, 36}), "0", kBody, TextAnchor::MiddleLeft, kGold);
    // Cost comes first, then count. Both are Ref<Text>, so swapping them would compile and show
    // prices as amounts.
    return {Ref<Text>(cost), Ref<Text>(count)};
}

// The carousel at a page's left: large pictures, each larger than the one before, of which
// one shows at a time, and the arrows that turn it.
struct Carousel {
    // The page builders fill this by position, so the order of the fields matters, above all for
    // the two names and the two methods, whose types are alike.
    const char* pictureName;
    int count;
    float size;
    float grow;
    const char* picture;
    const char* leftName;
    void (StoreUIController::*left)();
    const char* rightName;
    void (StoreUIController::*right)();
};

void addCarousel(Engine& e, StoreUIController& s, GameObject& p, const Carousel& c,
                 std::vector<Ref<GameObject>>& pictures) {
    for (int i = 0; i < c.count; ++i) {
        // Armour pictures come out 150, 166, 182 and 198 wide, medipacks 130, 155 and 180.
        const float side = c.size + c.grow * i;
        pictures.emplace_back(
            image(e, c.pictureName + std::to_string(i), p, at(-230, 60, {side, side}), c.picture).gameObject());
    }
    onClick(iconButton(e, c.leftName, p, at(-400, 60, kRoundButton), "store/arrow-left"), s, c.left);
    onClick(iconButton(e, c.rightName, p, at(-60, 60, kRoundButton), "store/arrow-right"), s, c.right);
}

void buildArmourPage(Engine& e, Pages& pages) {
    StoreUIController& s = pages.store;
    GameObject& p = pages.page(0, "ARMOUR");
    addCarousel(e, s, p,
                {"ArmourBig", 4, 150, 16, "store/armour", "ArmourPackLeftClicked", &StoreUIController::ArmourPackLeftClicked,
                 "ArmourRightClicked", &StoreUIController::ArmourRightClicked},
                s.armourItemsBig);
    s.armourSingleValue = figure(e, p, 170, 120, "ARMOUR", "armourSingleValue");
    s.armourPackSingleCost = figure(e, p, 170, 70, "PRICE", "armourPackSingleCost", "icons/cash");
    // The label stays empty because the three words below take its place.
    Button& buy = button(e, "ArmourPackBuySelected", p, at(230, 0, kButton), "", "ui/button");
    onClick(buy, s, &StoreUIController::ArmourPackBuySelected);
    s.armourEquipBtnNew = buy.gameObject().getComponent<Image>();
    // Indices 0, 1 and 2 are EQUIP, EQUIPPED and BUY. All three fill the same button, so only one
    // can be shown legibly at a time.
    for (auto [name, label] : {std::pair{"EquipLabel", "EQUIP"}, std::pair{"EquippedLabel", "EQUIPPED"},
                               std::pair{"BuyLabel", "BUY"}})
        s.armourEquppedText.emplace_back(text(e, name, buy.gameObject(), fill(), label, kButtonText).gameObject());
    for (int i = 0; i < 4; ++i) {
        // Gives -330, -110, 110 and 330: tiles 190 wide at steps of 220 leave gaps of 30.
        const float x = -330.0f + 220.0f * i;
        // Made before the tile so that the tile lies over it and just the rim stays visible.
        GameObject& mark = image(e, "ArmourSelected" + std::to_string(i), p, at(x, -150, kTile + Vec2{12, 12}),
                                 kMark)
                               .gameObject();
        s.armourSelectedItem.emplace_back(mark);
        Button& tile = button(e, "ArmourPackClicked" + std::to_string(i), p, at(x, -150, kTile), "", "ui/slot");
        // `i` is copied into the listener, so each tile keeps its own number after the loop ends.
        onClick(tile, s, &StoreUIController::ArmourPackClicked, i);
        s.armourPackTiles.push_back(packTile(e, tile, "store/armour", "icons/cash"));
        Image& small = image(e, "ArmourEquip" + std::to_string(i), tile.gameObject(), topRight(-18, -18, {32, 32}),
                             "ui/button-secondary");
        small.gameObject().setActive(false);
        s.armourEquipBtns.emplace_back(small);
    }
}

void buildMediPackPage(Engine& e, Pages& pages) {
    StoreUIController& s = pages.store;
    GameObject& p = pages.page(1, "MEDIPACKS");
    addCarousel(e, s, p,
                {"MediBig", 3, 130, 25, "icons/medipack", "MediPackLeftClicked", &StoreUIController::MediPackLeftClicked,
                 "MediPackRightClicked", &StoreUIController::MediPackRightClicked},
                s.mediItemsBig);
    s.mediPackSingleValue = figure(e, p, 170, 140, "IN PACK", "mediPackSingleValue");
    s.mediPackSingleCost = figure(e, p, 170, 90, "PRICE", "mediPackSingleCost", "icons/cash");
    s.mediPackTotalCount = figure(e, p, 170, 40, "OWNED", "mediPackTotalCount");
    // The click passes no pack number, so the controller must go by its own current selection.
    button(e, "MediPackBuyClicked", p, at(230, -20, kButton), "BUY", s, &StoreUIController::MediPackBuyClicked,
           "ui/button-success");
    for (int i = 0; i < 3; ++i) {
        const float x = -220.0f + 220.0f * i;
        s.mediSelectedItem.emplace_back(
            image(e, "MediSelected" + std::to_string(i), p, at(x, -150, kTile + Vec2{12, 12}), kMark)
                .gameObject());
        Button& tile = button(e, "MediPackClicked" + std::to_string(i), p, at(x, -150, kTile), "", "ui/slot");
        onClick(tile, s, &StoreUIController::MediPackClicked, i);
        s.mediPackTiles.push_back(packTile(e, tile, "icons/medipack", "icons/cash"));
    }
}

// Missiles and air strikes: each tile buys its pack at once, for coins.
void buildCoinPage(Engine& e, Pages& pages, int id, const char* title, const char* picture, const char* action,
                   const char* totalField, void (StoreUIController::*buy)(int32_t),
                   std::vector<StoreUIController::PackLabels>& tiles, Ref<Text>& total) {
    GameObject& p = pages.page(id, title);
    // `total` and `tiles` refer to members of the controller, which lets one function fill both
    // coin pages.
    total = figure(e, p, -40, 130, "OWNED", totalField);
    for (int i = 0; i < 3; ++i) {
        // Gives -260, 0 and 260; tiles 220 wide leave gaps of 40.
        const float x = -260.0f + 260.0f * i;
        Button& tile = button(e, action + std::to_string(i), p, at(x, -40, {220, 220}), "", "ui/slot");
        onClick(tile, pages.store, buy, i);
        StoreUIController::PackLabels labels = packTile(e, tile, picture, "icons/coin");
        tiles.push_back(labels);
        text(e, "Buy", tile.gameObject(), bottom(0, -26, {200, 30}), "TAP TO BUY", kSmall, TextAnchor::MiddleCenter,
             kTextMuted);
    }
}

void buildNotEnoughCoinsPanel(Engine& e, GameObject& screen, StoreUIController& store) {
    // The `layout::` is needed: within its own initialiser the variable already hides the function
    // of the same name.
    Popup popup = layout::popup(e, "NotEnoughCoins", screen, {640, 360}, "NOT ENOUGH COINS");
    auto& notice = popup.window.addComponent<NotEnoughCoinsUI>();
    notice.refStoreUI = store;
    text(e, "Desc", popup.panel, at(0, 20, {560, 80}), "Win stages or watch a video to earn more.", kBody);
    Button& video = iconButton(e, "WatchVideo", popup.panel, bottom(-120, 70, kRoundButton), "icons/video");
    onClick(video, notice, &NotEnoughCoinsUI::WatchVideo);
    notice.videoBtn = video.gameObject().getComponent<Image>();
    button(e, "OkBtnClicked", popup.panel, bottom(100, 70, kButton), "OK", notice, &NotEnoughCoinsUI::OkBtnClicked);
}

// Where no top bar is, the store shows the balance itself, in the corner facing Back.
void buildBalance(Engine& e, GameObject& screen) {
    auto& balance = screen.addComponent<BalanceView>();
    // Names the well after the field with "Slot" added, and returns the number's text inside it,
    // which starts at "0".
    const auto slot = [&](const char* name, const char* icon, float x, Color colour) {
        GameObject& well = panel(e, std::string(name) + "Slot", screen, topRight(x, -118, {96, 52}), "ui/slot");
        image(e, "Icon", well, at(-28, 0, {32, 32}), icon);
        return Ref<Text>(text(e, name, well, at(17, 0, {60, 40}), "0", kBody, TextAnchor::MiddleLeft, colour));
    };
    // The wells stand 102 apart and are 96 wide, which leaves 6 between them.
    balance.coinsCount = slot("coinsCount", "icons/coin", -156, kGold);
    balance.cashCount = slot("cashCount", "icons/cash", -54, kCash);
}

} // namespace

// Leaves all four pages hidden, so opening the first one is up to the controller. The returned
// reference is the component on `screen`.
StoreUIController& buildStoreScreen(Engine& e, GameObject& screen, StoreScreenOptions options) {
    backdrop(e, screen);
    auto& store = screen.addComponent<StoreUIController>();
    store.isGamePlay = options.isGamePlay;
    screenTitle(e, screen, "STORE");
    // The Back button and the balance come as a pair: without the option, neither is made.
    if (options.ownBackButton) {
        onClick(iconButton(e, "BackClicked", screen, topLeft(60, -118, kRoundButton), "icons/back"), store,
                &StoreUIController::BackClicked);
        buildBalance(e, screen);
    }

    GameObject& tabs = group(e, "Tabs", screen, topLeft(170, -330, {260, 330})).gameObject();
    const char* tabNames[] = {"ARMOUR", "MEDIPACKS", "MISSILES", "AIR STRIKES"};
    for (int i = 0; i < 4; ++i) {
        // Gives 126, 44, -38 and -120; marks 76 high at steps of 82 leave 6 between them.
        const float y = 126.0f - 82.0f * i;
        store.selectedPanel.emplace_back(
            image(e, "TabSelected" + std::to_string(i), tabs, at(0, y, {252, 76}), kMark).gameObject());
        // Tab order must match the page ids used below: 0 armour, 1 medipacks, 2 missiles, 3 air
        // strikes.
        Button& tab = button(e, "MainScreenitemClicked" + std::to_string(i), tabs, at(0, y, {240, 64}), tabNames[i],
                             "ui/button-secondary");
        onClick(tab, store, &StoreUIController::MainScreenitemClicked, i);
    }
    if (options.linksToLoadout) {
        auto& links = screen.addComponent<LoadoutLinks>();
        button(e, "OpenWeapons", screen, bottomLeft(170, 200, {240, 64}), "WEAPONS", links,
               &LoadoutLinks::OpenWeapons, "ui/button-flat");
        button(e, "OpenCharacters", screen, bottomLeft(170, 126, {240, 64}), "HEROES", links,
               &LoadoutLinks::OpenCharacters, "ui/button-flat");
    }
    // One handler serves both words; the controller learns the mode from the isGamePlay set above.
    Button& next = button(e, "ContinuePressed", screen, bottomLeft(170, 50, {240, 72}),
                          options.isGamePlay ? "RESUME" : "CONTINUE", store, &StoreUIController::ContinuePressed);
    store.continueBtn = Ref<GameObject>(next.gameObject());

    // Under the screen's heading.
    GameObject& area = group(e, "Pages", screen, at(150, -52, kPage)).gameObject();
    Pages pages{e, store, area};
    buildArmourPage(e, pages);
    buildMediPackPage(e, pages);
    buildCoinPage(e, pages, 2, "MISSILES", "store/missile", "MissilePackClicked", "missilePackTotalCount",
                  &StoreUIController::MissilePackClicked, store.missilePackTiles, store.missilePackTotalCount);
    buildCoinPage(e, pages, 3, "AIR STRIKES", "store/airstrike", "AirStrikePackClicked", "airStrikePackTotalCount",
                  &StoreUIController::AirStrikePackClicked, store.airStrikePackTiles, store.airStrikePackTotalCount);
    // Built last, after everything its full-screen shade has to cover.
    buildNotEnoughCoinsPanel(e, screen, store);
    return store;
}

} // namespace vexo
