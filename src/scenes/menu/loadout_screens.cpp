#include "scenes/menu/menu_build.h"

#include <string>

#include "ui/loading_game_play.h"
#include "core/game_controller.h"
#include "economy/loadout_links.h"
#include "economy/vexo_character_manager.h"
#include "economy/weapon_manager_store.h"
#include "economy/store_ui_controller.h"
#include "economy/vexo_character_selection_ui.h"
#include "economy/weapons_ui_controller.h"
#include "scenes/common/layout.h"
#include "scenes/common/store_screen.h"

namespace vexo {

namespace {

using namespace layout;

// The display objects made when the scene is built before the catalogues exist.
constexpr int kGunCount = 4;
constexpr int kCharacterCount = 3;
constexpr Vec2 kThumb{130, 84};

// One upgrade row: the stat's name, the bar with the next level behind the current one,
// and the upgrade button with the next level's price.
template <class Row>
Row& upgradeRow(Engine& e, GameObject& rows, int i, float y, const std::string& name) {
    GameObject& r = group(e, "Row" + std::to_string(i), rows, top(0, y, {460, 66})).gameObject();
    Text& label = text(e, "itemName" + std::to_string(i), r, at(-150, 0, {150, 40}), name, kBody,
                       TextAnchor::MiddleLeft);
    // The next level's bar is made first because later siblings draw on top; the current level's
    // bar then covers its lower part and only the gain shows.
    Image& after = bar(e, "Bar", r, at(20, 0, {180, 22}), "ui/bar-fill-gold");
    Image& current = image(e, "Current", *after.gameObject().parent(), fill(), "ui/bar-fill");
    // Decorations here are taken out of pointer hit testing, so they do not compete with the
    // controls around them.
    current.raycastTarget = false;
    Button& up = button(e, "upgradeBtnPressed" + std::to_string(i), r, at(175, 0, {110, 56}), "", "ui/button");
    image(e, "Cash", up.gameObject(), at(-32, 0, {26, 26}), "icons/cash").raycastTarget = false;
    Text& cost = text(e, "upgradeCost" + std::to_string(i), up.gameObject(), at(14, 0, {70, 40}), "0", kBody,
                      TextAnchor::MiddleLeft, kTextDark);
    // The component sits on the row's root object, and the references below are its only link to
    // the widgets just made.
    Row& row = r.addComponent<Row>();
    row.upgradeBtn = Ref<GameObject>(up.gameObject());
    row.upgradeCost = cost;
    row.currentVal = current;
    row.afterUpgradeVal = after;
    onClick(up, row, &Row::upgradeBtnPressed);
    // Row types without an itemName field still compile; their label simply keeps the text it was
    // built with.
    if constexpr (requires { row.itemName; })
        row.itemName = label;
    return row;
}

// What tells the weapon carousel from the character one: the names the driver clicks and
// reads, the pictures, where they stand, and the screen's methods behind the buttons.
template <class Screen>
struct CarouselLook {
    const char* nameField;
    Ref<Text> Screen::*name;
    const char* picture; // the name and the sprite of entry i, before i
    const char* pictureSprite;
    std::vector<Ref<GameObject>> Screen::*pictures;
    const char* buyAction;
    void (Screen::*buy)();
    const char* thumbAction; // the thumbnail's name, before i
    void (Screen::*clicked)(int32_t);
    const char* thumbSprite;
    std::vector<Ref<GameObject>> Screen::*marks;
};

// Where a carousel's pictures stand, and how each is placed there.
struct PictureStand {
    GameObject& parent;
    RectPlacement place;
};

// The carousel of a loadout screen: the showcase with the entry's name, its pictures (one
// per entry, on what `stand` makes in the showcase) and arrows, the buy button with the
// price, and along the bottom one thumbnail per entry: the picture, a lock shown while the
// entry is locked, and a selection mark behind.
template <class Screen, class Stand>
void carousel(Engine& e, GameObject& s, Screen& ui, const CarouselLook<Screen>& look, int count, Stand stand) {
    LoadoutCarousel& base = ui;
    GameObject& showcase = panel(e, "Showcase", s, at(-250, 10, {620, 380}), "ui/panel");
    ui.*look.name = text(e, look.nameField, showcase, top(0, -34, {560, 50}), "", kHeading);
    const PictureStand pictures = stand(showcase);
    for (int i = 0; i < count; ++i)
        (ui.*look.pictures)
            .emplace_back(image(e, look.picture + std::to_string(i), pictures.parent, pictures.place,
                                look.pictureSprite + std::to_string(i))
                              .gameObject());
    onClick(iconButton(e, "LeftClicked", showcase, at(-260, -10, kRoundButton), "store/arrow-left"), base,
            &LoadoutCarousel::LeftClicked);
    onClick(iconButton(e, "RightClicked", showcase, at(260, -10, kRoundButton), "store/arrow-right"), base,
            &LoadoutCarousel::RightClicked);

    Button& buy = button(e, look.buyAction, showcase, bottom(0, 50, {300, 72}), "", "ui/button");
    text(e, "Buy", buy.gameObject(), at(-70, 0, {120, 50}), "BUY", kButtonText, TextAnchor::MiddleCenter, kTextDark);
    image(e, "Cash", buy.gameObject(), at(10, 0, {32, 32}), "icons/cash").raycastTarget = false;
    ui.purchaseCost = text(e, "purchaseCost", buy.gameObject(), at(80, 0, {110, 50}), "0", kButtonText,
                           TextAnchor::MiddleLeft, kTextDark);
    ui.purchaseBtn = Ref<GameObject>(buy.gameObject());
    onClick(buy, ui, look.buy);

    GameObject& strip = group(e, "Thumbnails", s, bottom(-250, 70, {600, 100})).gameObject();
    const std::string action = look.thumbAction;
    for (int i = 0; i < count; ++i) {
        const float x = (i - (count - 1) / 2.0f) * (kThumb.x + 14);
        (ui.*look.marks).emplace_back(
            image(e, action + "Selected" + std::to_string(i), strip, at(x, 0, kThumb + Vec2{12, 12}), "ui/button")
                .gameObject());
        Button& thumb = button(e, action + std::to_string(i), strip, at(x, 0, kThumb), "", "ui/slot");
        onClick(thumb, ui, look.clicked, i);
        image(e, "Picture", thumb.gameObject(), fill(6), look.thumbSprite + std::to_string(i)).raycastTarget = false;
        ui.lockMarks.emplace_back(image(e, "Lock", thumb.gameObject(), at(0, 0, {44, 44}), "icons/lock").gameObject());
    }
}

// As many display objects as the catalogue has entries, when it exists yet.
int entries(size_t catalogued, bool known, int fallback) { return known ? static_cast<int>(catalogued) : fallback; }

// A weapon or character screen: its backdrop and title, its controller with the way to the
// stage, and the PLAY button beside the link to the other screen.
template <class Screen>
Screen& loadoutScreen(MenuBuild& menu, ScreenId id, const char* title, const char* linkName, const char* linkLabel,
                      void (LoadoutLinks::*link)()) {
    Engine& e = menu.engine;
    GameObject& s = menu.at(id);
    backdrop(e, s);
    auto& ui = s.template addComponent<Screen>();
    ui.loadingGamePlay = s.template addComponent<LoadingGamePlay>();
    auto& links = s.template addComponent<LoadoutLinks>();
    screenTitle(e, s, title, -250);
    Button& next = button(e, "NextClicked", s, bottomRight(-150, 50, kMainButton), "PLAY",
                          static_cast<LoadoutCarousel&>(ui), &LoadoutCarousel::NextClicked, "ui/button-success");
    if constexpr (requires { ui.nextBtn; })
        ui.nextBtn = Ref<GameObject>(next.gameObject());
    button(e, linkName, s, bottomRight(-410, 50, kMainButton), linkLabel, links, link, "ui/button-secondary");
    return ui;
}

} // namespace

void buildWeaponScreen(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& s = menu.at(ScreenId::WeaponSelection);
    auto& ui = loadoutScreen<WeaponsUIController>(menu, ScreenId::WeaponSelection, "WEAPONS", "OpenCharacters",
                                                  "HEROES", &LoadoutLinks::OpenCharacters);
    const WeaponManagerStore* catalogue = GameController::Instance(e).weaponManager.get();
    const int guns = entries(catalogue ? catalogue->gunModels.size() : 0, catalogue, kGunCount);
    carousel(e, s, ui,
             {"GunName", &WeaponsUIController::GunName, "Gun", "store/gun-", &WeaponsUIController::guns,
              "GunBuyClicked", &WeaponsUIController::GunBuyClicked, "GunClicked", &WeaponsUIController::GunClicked,
              "store/gun-", &WeaponsUIController::selectedItem},
             guns, [&](GameObject& showcase) {
                 ui.carriedGunText = text(e, "carriedGunText", showcase, top(0, -78, {560, 32}), "", kSmall,
                                          TextAnchor::MiddleCenter, kGold);
                 return PictureStand{showcase, at(0, 0, {400, 200})}; // below the carried line
             });

    GameObject& rows = panel(e, "Upgrades", s, at(370, 10, {500, 480}), "ui/panel");
    const char* names[] = {"CLIP", "DAMAGE", "RELOAD", "ZOOM", "FIRE RATE", "AMMO"};
    for (int i = 0; i < 6; ++i) {
        UpgradeItemUI& row = upgradeRow<UpgradeItemUI>(e, rows, i, -50.0f - 76.0f * i, names[i]);
        row.weaponsUI = ui;
        ui.upgradeItemsArray.emplace_back(row);
    }
}

void buildCharacterScreen(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& s = menu.at(ScreenId::CharacterSelection);
    auto& ui = loadoutScreen<VexoCharacterSelectionUI>(menu, ScreenId::CharacterSelection, "HEROES", "OpenWeapons",
                                                       "WEAPONS", &LoadoutLinks::OpenWeapons);
    const VexoCharacterManager* catalogue = GameController::Instance(e).vexoCharacterManager.get();
    const int characters = entries(catalogue ? catalogue->characterModels.size() : 0, catalogue, kCharacterCount);
    carousel(e, s, ui,
             {"characterName", &VexoCharacterSelectionUI::characterName, "Character", "store/char-",
              &VexoCharacterSelectionUI::characters, "CharacterBuyClicked",
              &VexoCharacterSelectionUI::CharacterBuyClicked, "CharacterClicked",
              &VexoCharacterSelectionUI::CharacterClicked, "store/face-", &VexoCharacterSelectionUI::selectedMarks},
             characters, [&](GameObject& showcase) {
                 GameObject& stand = group(e, "Stand", showcase, at(0, 10, {200, 240})).gameObject();
                 stand.addComponent<CharacterRotation>();
                 return PictureStand{stand, fill()};
             });

    GameObject& rows = panel(e, "Upgrades", s, at(370, 60, {500, 300}), "ui/panel");
    text(e, "Heading", rows, top(0, -36, {440, 44}), "UPGRADES", kHeading);
    const char* names[] = {"HEALTH", "DAMAGE"};
    for (int i = 0; i < 2; ++i) {
        UpgradeItemCharacterUI& row = upgradeRow<UpgradeItemCharacterUI>(e, rows, i, -100.0f - 80.0f * i, names[i]);
        row.characterSelectionUI = ui;
        ui.upgradeItemsArray.emplace_back(row);
    }
    Button& whole = button(e, "Upgrade", rows, bottom(0, -60, {300, 72}), "", ui, &VexoCharacterSelectionUI::Upgrade,
                           "ui/button");
    text(e, "Label", whole.gameObject(), at(-60, 0, {150, 50}), "UPGRADE", kButtonText, TextAnchor::MiddleCenter,
         kTextDark);
    image(e, "Cash", whole.gameObject(), at(40, 0, {30, 30}), "icons/cash").raycastTarget = false;
    ui.upgradeCost = text(e, "UpgradeTotal", whole.gameObject(), at(100, 0, {90, 50}), "0", kButtonText,
                          TextAnchor::MiddleLeft, kTextDark);
    ui.upgradeBtn = Ref<GameObject>(whole.gameObject());
}

// The menu's store: the top bar over the screens brings its Back.
void buildStoreMenuScreen(MenuBuild& menu) {
    GameObject& storeScreen = menu.at(ScreenId::Store);
    StoreUIController& store =
        buildStoreScreen(menu.engine, storeScreen, {.linksToLoadout = true, .ownBackButton = false});
    store.loadingGamePlay = storeScreen.addComponent<LoadingGamePlay>();
}

} // namespace vexo
