// The store, weapon and character screens as the menu builds them, with the shipped
// content, driven by their buttons.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/global_player_data.h"
#include "economy/store_manager.h"
#include "economy/store_ui_controller.h"
#include "economy/vexo_character_manager.h"
#include "economy/vexo_character_selection_ui.h"
#include "economy/weapon_manager_store.h"
#include "economy/weapons_ui_controller.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/common/persistent_managers.h"
#include "scenes/common/templates_ui.h"
#include "support/recorder.h"
#include "ui/not_enough_credit_ui.h"
#include "ui/ui_screens_handler.h"

namespace vexo {
namespace {

using test::runFrames;

// Searches depth first, testing an object before its children, so the first match in child order
// wins. An inactive object drops out with its whole subtree, which is why a result also means the
// object is visible. A name can be a path ending such as "NotEnoughCashUI/BottomBar/Cancel", which
// tells apart objects that share a last name.
GameObject* findActive(GameObject& root, const std::string& name) {
    if (!root.activeInHierarchy())
        return nullptr;
    if (root.name() == name || root.pathEndsWith(name))
        return &root;
    for (const auto& child : root.children())
        if (GameObject* found = findActive(*child, name))
            return found;
    return nullptr;
}

// Owns one engine and the menu built inside it, so each test starts from its own stored values.
// The engine is declared before the menu and is therefore destroyed after it; keep that order,
// because the menu's screens live in the engine.
struct Loadout {
    Engine engine;
    std::optional<MenuBuild> menu;

    // The templates and the starting cash are in place before the menu and the managers are built,
    // and one frame runs afterwards. Other stored values are set by the tests after this, before
    // they show the screen under test.
    explicit Loadout(int32_t cash = 0) {
        registerUiTemplates(engine);
        engine.prefs().setInt("TotalCash", cash);
        engine.buildBatch([&] {
            menu.emplace(buildMenu(engine));
            addPersistentManagers(engine);
        });
        runFrames(engine, 1);
    }

    // The one frame lets the newly shown screen settle before a test looks at it.
    void show(ScreenId id) {
        menu->handler.setScreen(id);
        runFrames(engine, 1);
    }
    // Presses the active button so named, as a tap would.
    void click(const std::string& name) {
        // Only active objects are found, so clicking a button on a hidden screen or page fails the
        // test.
        GameObject* object = findActive(menu->canvas, name);
        // A failed ASSERT here returns from click alone, not from the calling test, which carries
        // on with the press missing. The streamed name shows which click went wrong when later
        // expectations fail too.
        ASSERT_NE(object, nullptr) << name;
        Button* button = object->getComponent<Button>();
        ASSERT_NE(button, nullptr) << name;
        // A press that the button refuses counts as a failure as well, so click cannot be used to
        // show that a button is disabled.
        EXPECT_TRUE(button->press()) << name;
    }
    bool shown(const std::string& name) { return findActive(menu->canvas, name) != nullptr; }
    // A missing object or a missing Text gives a placeholder holding the name, so a failed
    // comparison prints what was looked for instead of dereferencing null.
    std::string text(const std::string& name) {
        GameObject* object = findActive(menu->canvas, name);
        Text* t = object ? object->getComponent<Text>() : nullptr;
        return t ? t->text : "<no text " + name + ">";
    }
    // Returns -1 when there is no active image of that name, which none of the expected fractions
    // can equal.
    float fill(const std::string& name) {
        GameObject* object = findActive(menu->canvas, name);
        Image* i = object ? object->getComponent<Image>() : nullptr;
        return i ? i->fillAmount() : -1.0f;
    }
    // The fallback of -99 separates a key that was never written from one stored as 0, and some
    // tests rely on that difference.
    int32_t stored(const char* key, int32_t fallback = -99) { return engine.prefs().getInt(key, fallback); }
    int32_t cash() { return stored("TotalCash"); }
    bool cashWindowOpen() { return shown("NotEnoughCashUI"); }

    // These accessors go through the screen's own object rather than findActive, so they also work
    // while the screen is hidden.
    StoreUIController& store() { return *menu->at(ScreenId::Store).getComponent<StoreUIController>(); }
    WeaponsUIController& weapons() { return *menu->at(ScreenId::WeaponSelection).getComponent<WeaponsUIController>(); }
    VexoCharacterSelectionUI& characters() {
        return *menu->at(ScreenId::CharacterSelection).getComponent<VexoCharacterSelectionUI>();
    }
    VexoCharacterManager& characterCatalogue() { return *GameController::Instance(engine).vexoCharacterManager; }
};

// --- store ---------------------------------------------------------------------------------

struct MediPackCase {
    int32_t cash;
    bool bought;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to print the parameter in
// failure messages, so it has to stay in the same namespace as the struct.
void PrintTo(const MediPackCase& c, std::ostream* out) { *out << c.cash << " cash"; }

class StoreMediPack : public testing::TestWithParam<MediPackCase> {};

// With 200 cash the purchase leaves 0 and stores a count of 1. With 150 nothing is taken, the
// count key stays unwritten and the cash window opens. No frame runs between the click and the
// checks.
TEST_P(StoreMediPack, TheFirstPackCosts200CashAndTheTotalsChangeInTheSameFrame) {
    Loadout s(GetParam().cash);
    int refreshes = 0;
    // Connected before the store is shown, so the expected count of 1 also means that showing the
    // store and choosing a pack raise no update of their own.
    EventManager::UIUpdate(s.engine).connect([&refreshes] { ++refreshes; });
    s.show(ScreenId::Store);
    s.click("MediPackClicked0");
    s.click("MediPackBuyClicked");
    EXPECT_EQ(refreshes, 1) << "the store update event is raised either way";
    if (GetParam().bought) {
        EXPECT_EQ(s.cash(), 0);
        EXPECT_EQ(s.stored("MedicPackCount"), 1);
        EXPECT_EQ(s.text("mediPackTotalCount"), "1") << "refreshed before any frame ran";
        EXPECT_FALSE(s.cashWindowOpen());
    } else {
        EXPECT_EQ(s.cash(), GetParam().cash);
        EXPECT_EQ(s.stored("MedicPackCount"), -99) << "nothing granted";
        EXPECT_TRUE(s.cashWindowOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(Cash, StoreMediPack, testing::Values(MediPackCase{150, false}, MediPackCase{200, true}),
                         [](const auto& info) { return "With" + std::to_string(info.param.cash); });

// Three packs have indexes 0 to 2: right from 2 gives 0, and left from 0 gives 2 again. The cost
// and value texts must follow the index, so the last pack reads 800 and 5.
TEST(Store, MediPackBrowsingWrapsBothWays) {
    Loadout s;
    s.show(ScreenId::Store);
    s.click("MediPackClicked2");
    s.click("MediPackRightClicked");
    EXPECT_EQ(s.store().mediPackIndex, 0);
    EXPECT_TRUE(s.shown("MediBig0"));
    EXPECT_FALSE(s.shown("MediBig2"));
    s.click("MediPackLeftClicked");
    EXPECT_EQ(s.store().mediPackIndex, 2);
    EXPECT_EQ(s.text("mediPackSingleCost"), "800");
    EXPECT_EQ(s.text("mediPackSingleValue"), "5");
}

// Pack 1 costs 400, so 1000 becomes 600 once and stays there through the two later presses. The
// single buy button has three outcomes: it buys a pack not owned, does nothing to cash for the
// equipped one, and equips an owned one for free.
TEST(Store, ArmourBuyThenBuyAgainThenEquipAnOwnedPackForFree) {
    Loadout s(1000);
    // Pack 0 is made owned and equipped before the store is shown, so that the first faces already
    // reflect it.
    s.engine.prefs().setInt("PurchaseArmour0", 1);
    s.engine.prefs().setInt("SelectedArmour", 0);
    s.show(ScreenId::Store);
    s.click("MainScreenitemClicked0");
    StoreUIController& store = s.store();
    // The two lambdas read the sprite on each call, so the same expression can be compared before
    // and after a click.
    auto face = [&](int pack) { return store.armourEquipBtns[pack]->sprite; };
    auto mainFace = [&] { return store.armourEquipBtnNew->sprite; };
    const auto& faces = store.armourEquippedTextures;
    EXPECT_EQ(face(0), faces[StoreUIController::Equipped]);

    s.click("ArmourPackClicked1");
    EXPECT_EQ(mainFace(), faces[StoreUIController::Buy]);
    EXPECT_TRUE(s.shown("BuyLabel"));
    s.click("ArmourPackBuySelected");
    EXPECT_EQ(s.cash(), 600);
    EXPECT_EQ(s.stored("SelectedArmour"), 1);
    EXPECT_EQ(s.stored("PurchaseArmour1"), 1);
    // Only one pack is equipped at a time: buying pack 1 also equips it, and pack 0 falls back to
    // the Equip face while remaining owned.
    EXPECT_EQ(face(0), faces[StoreUIController::Equip]);
    EXPECT_TRUE(s.shown("ArmourEquip1"));
    EXPECT_EQ(face(1), faces[StoreUIController::Equipped]);
    EXPECT_EQ(mainFace(), faces[StoreUIController::Equipped]);
    EXPECT_TRUE(s.shown("EquippedLabel"));
    EXPECT_FALSE(s.shown("BuyLabel"));

    s.click("ArmourPackBuySelected");
    EXPECT_EQ(s.cash(), 600) << "the equipped pack is not sold again";

    s.click("ArmourPackClicked0");
    EXPECT_EQ(mainFace(), faces[StoreUIController::Equip]);
    EXPECT_TRUE(s.shown("EquipLabel"));
    s.click("ArmourPackBuySelected");
    EXPECT_EQ(s.cash(), 600) << "equipping an owned pack is free";
    EXPECT_EQ(s.stored("SelectedArmour"), 0);
    EXPECT_EQ(face(1), faces[StoreUIController::Equip]);
    EXPECT_EQ(face(0), faces[StoreUIController::Equipped]);
}

// The arrows cycle through 0, 1 and 2 only. Four steps right from 0 give 1, 2, 0, 1; the left
// steps start from that last 1 and give 0, 2, 1, 0.
TEST(Store, TheArmourArrowsNeverReachPackThree) {
    Loadout s;
    s.show(ScreenId::Store);
    s.click("MainScreenitemClicked0");
    std::vector<int32_t> right, left;
    for (int i = 0; i < 4; ++i) {
        s.click("ArmourRightClicked");
        right.push_back(s.store().armourPackIndex);
    }
    for (int i = 0; i < 4; ++i) {
        s.click("ArmourPackLeftClicked");
        left.push_back(s.store().armourPackIndex);
    }
    EXPECT_EQ(right, (std::vector<int32_t>{1, 2, 0, 1}));
    EXPECT_EQ(left, (std::vector<int32_t>{0, 2, 1, 0}));
}

// The page is not remembered across a hide: page 3 is left open, and the next showing resets the
// index, the visible page and the selected tab together.
TEST(Store, HidingAndShowingAgainOpensPageOne) {
    Loadout s;
    s.show(ScreenId::Store);
    s.click("MainScreenitemClicked3");
    EXPECT_TRUE(s.shown("Page3"));
    s.show(ScreenId::MainMenu);
    s.show(ScreenId::Store);
    EXPECT_EQ(s.store().storeScreenId, 1);
    EXPECT_TRUE(s.shown("Page1"));
    EXPECT_FALSE(s.shown("Page3"));
    EXPECT_TRUE(s.shown("TabSelected1"));
    EXPECT_FALSE(s.shown("TabSelected3"));
}

struct BackCase {
    int32_t page;
    int32_t pageAfter; // -1: the store closed
};

void PrintTo(const BackCase& c, std::ostream* out) { *out << "page " << c.page; }

class StoreBack : public testing::TestWithParam<BackCase> {};

// Going back depends on the page number: 5 leads to 2, 7 leads to 0, and 2 closes the store and
// returns to the main menu.
TEST_P(StoreBack, LeadsBackByPage) {
    Loadout s;
    s.show(ScreenId::Store);
    StoreUIController& store = s.store();
    // Pages 4 to 7 for the detail pages of the back rules.
    for (int i = 4; i < 8; ++i) {
        // The name has to be "Page" plus the number because the checks below look it up that way.
        // Pages are appended in ascending order so that position in storeScreens and page number
        // agree.
        GameObject& page = s.engine.createObject("Page" + std::to_string(i), &s.menu->at(ScreenId::Store));
        page.setActive(false);
        store.storeScreens.emplace_back(page);
    }
    // Page 2 is visited first in each case. Since page 7 still leads to 0, the back rule cannot
    // simply be a return to the page seen before.
    s.click("MainScreenitemClicked2");
    // Called on the controller directly, so the added pages need no button of their own.
    store.MainScreenitemClicked(GetParam().page);
    store.BackClicked();
    if (GetParam().pageAfter < 0) {
        EXPECT_FALSE(s.menu->at(ScreenId::Store).activeSelf());
        EXPECT_EQ(s.menu->handler.screenId, ScreenId::MainMenu);
    } else {
        EXPECT_EQ(store.storeScreenId, GetParam().pageAfter);
        EXPECT_TRUE(s.shown("Page" + std::to_string(GetParam().pageAfter)));
        EXPECT_FALSE(s.shown("Page" + std::to_string(GetParam().page)));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, StoreBack,
                         testing::Values(BackCase{5, 2}, BackCase{7, 0}, BackCase{2, -1}),
                         [](const auto& info) { return "FromPage" + std::to_string(info.param.page); });

// The shopOpened flag works for one showing only: the store hides the button and clears the flag,
// so the second showing, with the flag unset, has the button again.
TEST(Store, TheContinueButtonHidesWhenOpenedFromTheMainMenuOnly) {
    Loadout s;
    GameController::Instance(s.engine).shopOpened = true;
    s.show(ScreenId::Store);
    EXPECT_FALSE(s.shown("ContinuePressed"));
    EXPECT_FALSE(GameController::Instance(s.engine).shopOpened);
    s.show(ScreenId::MainMenu);
    s.show(ScreenId::Store);
    EXPECT_TRUE(s.shown("ContinuePressed"));
}

// Pack 1 costs 500 coins and holds 3 missiles, so 600 coins become 100. The second press falls
// short by 400 and opens the cash window even though 5000 cash is at hand.
TEST(Store, MissilesAreBoughtWithCoins) {
    Loadout s(5000);
    s.engine.prefs().setInt("TotalCoins", 600);
    s.show(ScreenId::Store);
    s.click("MainScreenitemClicked2");
    s.click("MissilePackClicked1");
    EXPECT_EQ(s.stored("TotalCoins"), 100);
    EXPECT_EQ(s.stored("MissilesCount"), 3);
    EXPECT_EQ(s.text("missilePackTotalCount"), "3");
    s.click("MissilePackClicked1");
    EXPECT_EQ(s.stored("MissilesCount"), 3);
    EXPECT_TRUE(s.cashWindowOpen());
    EXPECT_EQ(s.cash(), 5000) << "coins and cash are separate";
}

// Slid in, the bar sits in the middle of the screen at any shape, with its picture inside it.
TEST(NotEnoughCashWindow, ShownItsBarIsCentredWithThePictureInside) {
    // One 16:9 and one 20:9 screen, each with a new engine, so no layout carries over from the
    // first shape to the second.
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
        Loadout s(150);
        s.engine.service<Input>().setScreenSize(screen);
        s.show(ScreenId::Store);
        s.click("MediPackBuyClicked");
        // The bar must have finished sliding in before its rectangle is measured; fewer frames
        // could catch it on its way.
        runFrames(s.engine, 40);
        auto* window = s.engine.findObjectOfType<NotEnoughCreditUI>();
        ASSERT_TRUE(window && window->leftBar);
        GameObject* bar = &window->leftBar->gameObject();
        const Rect r = window->leftBar->worldRect();
        // The centre is compared in world rectangles of the canvas, not in screen pixels, so the
        // check holds whatever scale the canvas uses. Only the horizontal centre is compared,
        // within one unit.
        const Rect canvas = rectTransformOf(*s.engine.find("Canvas"))->worldRect();
        EXPECT_NEAR(r.x + r.width / 2, canvas.x + canvas.width / 2, 1.0f) << screen.x;
        const Rect picture = rectTransformOf(*bar->findChild("Picture"))->worldRect();
        EXPECT_TRUE(picture.x >= r.x && picture.x + picture.width <= r.x + r.width && picture.y >= r.y &&
                    picture.y + picture.height <= r.y + r.height)
            << screen.x;
    }
}

// The 150 cash is too little for the pack, which opens the window; the video then adds 100, giving
// 250. The window must be gone and the reward window left in its place.
TEST(NotEnoughCashWindow, AWatchedVideoPays100OnceAndLeavesTheRewardWindow) {
    Loadout s(150);
    runFrames(s.engine, 45); // the ads manager starts its networks after a second
    s.show(ScreenId::Store);
    s.click("MediPackBuyClicked");
    runFrames(s.engine, 40); // the bars slide in, then the cross shows
    EXPECT_TRUE(s.shown("NotEnoughCashUI/BottomBar/Cancel"));
    s.click("WatchVideo");
    runFrames(s.engine, 120); // the stand-in's latency and the video's length
    EXPECT_EQ(s.cash(), 250);
    EXPECT_FALSE(s.cashWindowOpen());
    EXPECT_TRUE(s.shown("CongratsScreen"));
    EXPECT_EQ(s.text("CongratsScreen/Root/Reward"), "100");
    // These further frames give a second payment the time to happen, which a check straight after
    // the first could miss.
    runFrames(s.engine, 30);
    EXPECT_EQ(s.cash(), 250) << "paid once";
}

// One window at a time, however often the player presses without cash; leaving the screen
// it was opened over closes it.
TEST(NotEnoughCashWindow, OnePressOrFiveOpenOneWindowAndLeavingTheScreenClosesIt) {
    // Counts through the engine, because shown() stops at the first match and could not tell one
    // window from five.
    const auto windows = [](Loadout& s) { return s.engine.findObjectsOfType<NotEnoughCreditUI>().size(); };
    struct Case {
        ScreenId screen;
        const char* buy;
    };
    for (const Case c : {Case{ScreenId::Store, "MediPackBuyClicked"}, Case{ScreenId::CharacterSelection, "Upgrade"}}) {
        SCOPED_TRACE(c.buy);
        Loadout s(0);
        s.show(c.screen);
        // Frames run between the presses so that each window has time to appear before the next
        // press.
        for (int press = 0; press < 5; ++press) {
            s.click(c.buy);
            runFrames(s.engine, 2);
        }
        EXPECT_EQ(windows(s), 1u);
        // Both screens have a button at this path. Hidden screens are skipped by the search, so
        // the press lands on the screen that is up.
        s.click("TopBar/Back");
        runFrames(s.engine, 2);
        EXPECT_EQ(windows(s), 0u) << "left with the screen";
    }
}

TEST(NotEnoughCashWindow, TheCrossRemovesItWithoutPaying) {
    Loadout s(150);
    s.show(ScreenId::Store);
    s.click("MediPackBuyClicked");
    // The cross shows only after the bars have slid in; clicking earlier would not find it and
    // would fail.
    runFrames(s.engine, 40);
    s.click("NotEnoughCashUI/BottomBar/Cancel");
    runFrames(s.engine, 1);
    EXPECT_FALSE(s.cashWindowOpen());
    EXPECT_EQ(s.cash(), 150);
}

TEST(Store, TheCoinsNoticeGoesBackLikeTheStoreAndRefreshesItsTotalsWhenHidden) {
    Loadout s;
    s.show(ScreenId::Store);
    // The count is written straight to the stored values, so the label can read 4 only if toggling
    // the notice makes the store read them again. No frame runs in between.
    s.engine.prefs().setInt("MissilesCount", 4);
    GameObject& notice = *s.menu->at(ScreenId::Store).findChild("NotEnoughCoins");
    notice.setActive(true);
    notice.setActive(false);
    EXPECT_EQ(s.store().missilePackTotalCount->text, "4");
    notice.setActive(true);
    s.click("OkBtnClicked");
    EXPECT_FALSE(s.menu->at(ScreenId::Store).activeSelf()) << "from page 1 the store closes";
    EXPECT_EQ(s.menu->handler.screenId, ScreenId::MainMenu);
}

// --- both carousels ------------------------------------------------------------------------

// The weapon and the character screens browse, show and sell their entries through one
// carousel; each case is one screen with the shipped catalogue.
struct CarouselCase {
    const char* name;
    ScreenId screen;
    std::string picture;   // the big picture of entry i, before i
    std::string thumbnail; // the thumbnail button of entry i, before i
    const char* buy;
    const char* ownedKey;  // the stored ownership of entry i, before i
    const char* logged;    // the browsing log line, before the id
    int entries;
    int32_t secondPrice;
};

void PrintTo(const CarouselCase& c, std::ostream* out) { *out << c.name; }

class Carousel : public testing::TestWithParam<CarouselCase> {};

// Returns a reference, so the fallback for a missing picture is a static that outlives the call.
const Color& pictureColour(Loadout& s, const std::string& name) {
    static const Color none{};
    GameObject* object = findActive(s.menu->canvas, name);
    const Image* image = object ? object->getComponent<Image>() : nullptr;
    return image ? image->color : none;
}

// Left from entry 0 shows the last one, 3 for weapons and 2 for characters, and right from there
// returns to 0. Checking both pictures each time shows that the old one is hidden.
TEST_P(Carousel, TheArrowsWrapAtBothEndsShowingOnePictureAtATime) {
    const CarouselCase& c = GetParam();
    Loadout s;
    s.show(c.screen);
    // Created after the screen is shown, so the exact comparison below covers browsing only. For
    // weapons it expects "Gun id 3" and then "Gun id 0"; a third line would mean the last click
    // selected entry 0 again.
    Log log;
    s.click("LeftClicked");
    const std::string last = std::to_string(c.entries - 1);
    EXPECT_TRUE(s.shown(c.picture + last));
    EXPECT_FALSE(s.shown(c.picture + "0"));
    s.click("RightClicked");
    EXPECT_TRUE(s.shown(c.picture + "0"));
    EXPECT_FALSE(s.shown(c.picture + last));
    s.click(c.thumbnail + "0");
    EXPECT_EQ(log.takeLines(), (std::vector<std::string>{std::string(c.logged) + last, std::string(c.logged) + "0"}))
        << "the thumbnail of the entry shown does nothing";
}

TEST_P(Carousel, ALockedEntryShowsItsLockAndPriceAndTooLittleCashBuysNothing) {
    const CarouselCase& c = GetParam();
    // One short of the price, 1499 or 2499, which together with the exact price in the next test
    // pins the boundary.
    Loadout s(c.secondPrice - 1);
    s.show(c.screen);
    EXPECT_FALSE(s.shown(c.buy));
    EXPECT_EQ(pictureColour(s, c.picture + "0"), Color::white());
    s.click(c.thumbnail + "1");
    EXPECT_TRUE(s.shown(c.thumbnail + "1/Lock"));
    EXPECT_FALSE(s.shown(c.thumbnail + "0/Lock"));
    EXPECT_NE(pictureColour(s, c.picture + "1"), Color::white()) << "dimmed while locked";
    EXPECT_EQ(s.text("purchaseCost"), std::to_string(c.secondPrice));
    s.click(c.buy);
    EXPECT_EQ(s.cash(), c.secondPrice - 1);
    // The fallback of 0 treats an unwritten ownership key and a stored 0 alike: both mean not
    // owned.
    EXPECT_EQ(s.engine.prefs().getInt(std::string(c.ownedKey) + "1", 0), 0);
    EXPECT_TRUE(s.cashWindowOpen());
}

// Having exactly the price is enough, so 1500 or 2500 goes to 0. Ownership is stored, and the
// lock, the price button and the dimming disappear without a frame being run.
TEST_P(Carousel, BoughtWithExactlyItsPriceAnEntryLosesItsLockAndPrice) {
    const CarouselCase& c = GetParam();
    Loadout s(c.secondPrice);
    s.show(c.screen);
    s.click(c.thumbnail + "1");
    s.click(c.buy);
    EXPECT_EQ(s.cash(), 0);
    EXPECT_EQ(s.engine.prefs().getInt(std::string(c.ownedKey) + "1", 0), 1);
    EXPECT_FALSE(s.cashWindowOpen());
    EXPECT_FALSE(s.shown(c.buy));
    EXPECT_FALSE(s.shown(c.thumbnail + "1/Lock"));
    EXPECT_EQ(pictureColour(s, c.picture + "1"), Color::white());
}

// The numbers are shipped content: four guns with gun 1 at 1500, three characters with character 1
// at 2500. The name parts must match the object names and keys exactly, and the log prefixes end
// in a space because the id follows directly.
INSTANTIATE_TEST_SUITE_P(
    Loadout, Carousel,
    testing::Values(CarouselCase{"Weapons", ScreenId::WeaponSelection, "Showcase/Gun", "GunClicked", "GunBuyClicked",
                                 "GunUnlocked", "Gun id ", 4, 1500},
                    CarouselCase{"Characters", ScreenId::CharacterSelection, "Stand/Character", "CharacterClicked",
                                 "CharacterBuyClicked", "CharacterUnlocked", "Character id ", 3, 2500}),
    [](const auto& info) { return std::string(info.param.name); });

// --- weapons -------------------------------------------------------------------------------

TEST(WeaponScreen, AtFirstStartGunZeroIsOwnedAndGunOneShowsItsPrice) {
    Loadout s;
    s.show(ScreenId::WeaponSelection);
    EXPECT_EQ(s.text("GunName"), "Viper P9");
    EXPECT_FALSE(s.shown("GunBuyClicked"));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(s.shown("upgradeBtnPressed" + std::to_string(i))) << i;
    EXPECT_EQ(s.text("upgradeCost0"), "250");
    // Gun 1 is locked, so the buy button replaces all six upgrade buttons, and the next-level bars
    // disappear with them.
    s.click("RightClicked");
    EXPECT_TRUE(s.shown("GunBuyClicked"));
    EXPECT_EQ(s.text("purchaseCost"), "1500");
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(s.shown("upgradeBtnPressed" + std::to_string(i))) << i;
        EXPECT_FALSE(s.shown("Row" + std::to_string(i) + "/Bar/Fill")) << "no next-level bar when locked";
    }
    EXPECT_TRUE(s.shown("GunClicked1/Lock"));
    EXPECT_FALSE(s.shown("GunClicked0/Lock"));
}

// The first level costs 250 and uses up the cash; the label moves on to 500. The second press is
// refused, so the stored level stays at 1 and the cash window opens.
TEST(WeaponScreen, AnUpgradeWithExactlyTheNextPriceLeavesNoCash) {
    Loadout s(250);
    s.show(ScreenId::WeaponSelection);
    s.click("upgradeBtnPressed0");
    EXPECT_EQ(s.cash(), 0);
    EXPECT_EQ(s.stored("Gun0ClipSize"), 1);
    EXPECT_EQ(s.text("upgradeCost0"), "500");
    s.click("upgradeBtnPressed0");
    EXPECT_EQ(s.stored("Gun0ClipSize"), 1);
    EXPECT_TRUE(s.cashWindowOpen()) << "the screen opens the window itself when no store is up";
}

TEST(WeaponScreen, ARowAtItsTopShowsAFullBarAndNothingNext) {
    Loadout s;
    s.engine.prefs().setInt("Gun0Zoom", 5);
    // The model was set up when the menu was built, before the level was stored. Initializing it
    // again from the stored values brings the new level in before the screen draws it.
    GameController::Instance(s.engine).weaponManager->GetGunModelWithId(0).initializeGun(s.engine.prefs());
    s.show(ScreenId::WeaponSelection);
    EXPECT_FLOAT_EQ(s.fill("Row3/Bar/Current"), 1.0f);
    EXPECT_FALSE(s.shown("upgradeBtnPressed3"));
    EXPECT_FALSE(s.shown("Row3/Bar/Fill"));
    // Below the top: the current level and the next one, both relative to the top value.
    EXPECT_FLOAT_EQ(s.fill("Row0/Bar/Current"), 8.0f / 14.0f);
    EXPECT_FLOAT_EQ(s.fill("Row0/Bar/Fill"), 9.0f / 14.0f);
}

TEST(WeaponScreen, BuyingAGunChargesItAndBrowsingWraps) {
    Loadout s(1500);
    s.show(ScreenId::WeaponSelection);
    s.click("LeftClicked");
    EXPECT_EQ(s.weapons().currentGunId, 3);
    s.click("RightClicked");
    EXPECT_EQ(s.weapons().currentGunId, 0);
    s.click("GunClicked1");
    s.click("GunBuyClicked");
    EXPECT_EQ(s.cash(), 0);
    EXPECT_EQ(s.stored("GunUnlocked1"), 1);
    EXPECT_FALSE(s.shown("GunBuyClicked"));
    EXPECT_TRUE(s.shown("upgradeBtnPressed0"));
}

// Shown and carried are separate: the carried gun changes only when the gun shown is owned. Gun 1
// is not carried while locked, becomes carried on purchase, and stays so while the locked gun 2 is
// shown.
TEST(WeaponScreen, AnOwnedGunShownIsCarriedAndALockedOneKeepsTheCarriedGunsMark) {
    Loadout s(1500);
    s.show(ScreenId::WeaponSelection);
    // Showing the screen is enough to store the choice; an unwritten key would read -99 here.
    EXPECT_EQ(s.stored("SelectedGun"), 0);
    EXPECT_EQ(s.text("carriedGunText"), "Carried: Viper P9");
    s.click("GunClicked1");
    EXPECT_TRUE(s.shown("GunClickedSelected0")) << "a locked gun is shown, not carried";
    EXPECT_FALSE(s.shown("GunClickedSelected1"));
    EXPECT_EQ(s.stored("SelectedGun"), 0);
    s.click("GunBuyClicked");
    EXPECT_EQ(s.stored("SelectedGun"), 1) << "bought and shown: carried";
    EXPECT_TRUE(s.shown("GunClickedSelected1"));
    EXPECT_FALSE(s.shown("GunClickedSelected0"));
    EXPECT_EQ(s.text("carriedGunText"), "Carried: Hornet SMG");
    s.click("GunClicked2");
    EXPECT_EQ(s.stored("SelectedGun"), 1);
    EXPECT_EQ(s.text("carriedGunText"), "Carried: Hornet SMG");
}

// --- characters ----------------------------------------------------------------------------

TEST(CharacterScreen, AtFirstStartCharacterZeroIsChosenAndALockedOneHidesNext) {
    Loadout s;
    // Building the menu chooses no character. The choice is made when the screen is shown, which
    // also puts the name and the prefab into the shared player data.
    EXPECT_FALSE(s.characterCatalogue().selectedCharacter.has_value());
    s.show(ScreenId::CharacterSelection);
    ASSERT_TRUE(s.characterCatalogue().selectedCharacter.has_value());
    EXPECT_EQ(s.characterCatalogue().selectedCharacter->name, "Ranger");
    EXPECT_EQ(GlobalPlayerData::of(s.engine).PlayerName, "Ranger");
    EXPECT_EQ(GlobalPlayerData::of(s.engine).Player1Prefab, "Player_Ranger");
    EXPECT_TRUE(s.shown("NextClicked"));
    EXPECT_TRUE(s.shown("Upgrade"));
    s.click("RightClicked");
    EXPECT_FALSE(s.shown("NextClicked"));
    EXPECT_FALSE(s.shown("Upgrade"));
    EXPECT_EQ(s.text("purchaseCost"), "2500");
    EXPECT_EQ(s.characterCatalogue().selectedCharacter->name, "Ranger") << "a locked one is never chosen";
    s.click("LeftClicked");
    EXPECT_TRUE(s.shown("NextClicked"));
    EXPECT_TRUE(s.shown("Upgrade"));
}

struct WholeUpgradeCase {
    const char* name;
    int32_t healthLevel;
    int32_t damageLevel;
    int32_t price;
    int32_t healthAfter;
    int32_t damageAfter;
};

void PrintTo(const WholeUpgradeCase& c, std::ostream* out) { *out << c.name; }

class WholeUpgrade : public testing::TestWithParam<WholeUpgradeCase> {};

// One press raises each stat that is below its top by one level and charges the sum of those
// prices. The cash equals that sum, so ending at 0 shows that the charge is exact.
TEST_P(WholeUpgrade, CostsTheSumOfTheNextPrices) {
    const WholeUpgradeCase& c = GetParam();
    Loadout s(c.price);
    // This is a reference into the catalogue, so the tables set below are the ones the screen
    // uses.
    CharacterModel& ranger = s.characterCatalogue().GetCharacterModelWithId(0);
    ranger.upgradeItems[0].values = {100, 120, 140};
    // An entry is the price of reaching the level of the same index, so going from level 1 to 2
    // costs 100, and the 0 in front is the starting level.
    ranger.upgradeItems[0].cost = {0, 70, 100};
    ranger.upgradeItems[1].values = {0, 5, 10, 15};
    ranger.upgradeItems[1].cost = {0, 50, 60, 90};
    s.engine.prefs().setInt("Character0Health", c.healthLevel);
    s.engine.prefs().setInt("Character0Damage", c.damageLevel);
    // Must follow both the new tables and the stored levels, since it is what loads the levels
    // into the model.
    ranger.initializeCharacter(s.engine.prefs());
    s.show(ScreenId::CharacterSelection);
    EXPECT_EQ(s.text("UpgradeTotal"), std::to_string(c.price));
    s.click("Upgrade");
    EXPECT_EQ(s.cash(), 0);
    EXPECT_EQ(s.stored("Character0Health"), c.healthAfter);
    EXPECT_EQ(s.stored("Character0Damage"), c.damageAfter);
}

// From health 1 and damage 0 the price is 100 + 50 = 150. In the second case health is at its top,
// index 2 of three values, and adds nothing, so only damage from 2 to 3 is paid, at 90.
INSTANTIATE_TEST_SUITE_P(Character, WholeUpgrade,
                         testing::Values(WholeUpgradeCase{"HealthOneDamageZero", 1, 0, 150, 2, 1},
                                         WholeUpgradeCase{"HealthAtTop", 2, 2, 90, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Content whose next levels cost nothing: the whole upgrade takes them for free, and only a
// character with every stat at its top has nothing left to take.
TEST(CharacterScreen, TheWholeUpgradeTakesFreeLevelsAndStopsOnlyAtTheTop) {
    Loadout s(0);
    CharacterModel& ranger = s.characterCatalogue().GetCharacterModelWithId(0);
    ranger.upgradeItems[0].values = {100, 120};
    ranger.upgradeItems[0].cost = {0, 0};
    ranger.upgradeItems[1].values = {0, 5, 10};
    ranger.upgradeItems[1].cost = {0, 0, 0};
    ranger.initializeCharacter(s.engine.prefs());
    s.show(ScreenId::CharacterSelection);
    s.click("Upgrade");
    EXPECT_EQ(s.stored("Character0Health"), 1);
    EXPECT_EQ(s.stored("Character0Damage"), 1);
    s.click("Upgrade");
    EXPECT_EQ(s.stored("Character0Health"), 1) << "at its top";
    EXPECT_EQ(s.stored("Character0Damage"), 2);
    s.click("Upgrade");
    EXPECT_EQ(s.stored("Character0Damage"), 2);
    EXPECT_EQ(s.cash(), 0);
}

TEST(CharacterScreen, InSingleItemModeEachRowHasItsOwnButton) {
    Loadout s(100);
    // Set before the screen is shown, so that the rows are laid out with their own buttons from
    // the start.
    s.characters().isWholeCharacterUpgradeable = false;
    s.show(ScreenId::CharacterSelection);
    EXPECT_FALSE(s.shown("Upgrade"));
    EXPECT_TRUE(s.shown("upgradeBtnPressed0"));
    EXPECT_TRUE(s.shown("upgradeBtnPressed1"));
    s.click("upgradeBtnPressed1");
    // The first damage level costs 50 of the 100 cash. Health reads 0 rather than -99, so its
    // level is stored but was not raised.
    EXPECT_EQ(s.cash(), 50);
    EXPECT_EQ(s.stored("Character0Damage"), 1);
    EXPECT_EQ(s.stored("Character0Health"), 0);
}

TEST(CharacterScreen, WithNoTouchTheStandTurnsAtATenthOfItsSpeedBackwards) {
    Loadout s;
    s.show(ScreenId::CharacterSelection);
    auto* stand = s.menu->at(ScreenId::CharacterSelection).getComponentInChildren<CharacterRotation>();
    ASSERT_NE(stand, nullptr);
    const float before = stand->angle;
    runFrames(s.engine, 30);
    // Thirty frames without touch turn the stand by -0.2 degrees; the small tolerance allows for
    // rounding summed over the frames.
    EXPECT_NEAR(stand->angle - before, -0.2f, 1e-4f);
    // The turn is drawn by squeezing the width to the cosine of the angle: full width at 0
    // degrees, none at 90, mirrored at 180.
    EXPECT_NEAR(stand->transform().localScale().x, std::cos(stand->angle * 3.14159265f / 180.0f), 1e-5f);
}

} // namespace
} // namespace vexo
