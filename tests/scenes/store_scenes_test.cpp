// The store outside the menu: the stage's in-game store and the "Store" scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/in_game_store.h"
#include "economy/store_manager.h"
#include "economy/store_ui_controller.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scenes/game/game_build.h"
#include "scenes/game_scenes.h"
#include "scenes/common/persistent_managers.h"
#include "scenes/common/templates_ui.h"
#include "support/recorder.h"
#include "support/run_vexo.h"
#include "ui/ui_screens_handler.h"

namespace vexo {
namespace {

using test::runFrames;

// The smallest stage that can open a store: a canvas, the in-game store and the long-lived
// managers, without a fight or a screen handler. That absence matters for the back key, which the
// store then answers itself.
struct Stage {
    Engine engine;
    InGameStore* store = nullptr;

    Stage() {
        // Comes before the batch, because the store is built from these templates.
        registerUiTemplates(engine);
        engine.buildBatch([&] {
            GameBuild game{engine, createCanvas(engine)};
            buildInGameStore(game);
            addPersistentManagers(engine);
        });
        // Looked up after the batch has ended, when both the store and the managers exist. The
        // frame that follows lets them start before a test uses them.
        store = engine.find("Canvas/InGameStore")->getComponent<InGameStore>();
        runFrames(engine, 1);
    }
    // A failed assertion here leaves only this helper. The test itself goes on, and its next check
    // reports the consequence.
    void press(const char* path) { ASSERT_TRUE(engine.find(path)->getComponent<Button>()->press()) << path; }
};

TEST(InGameStore, OpensByNameAndItsBackContinueAndBackKeyCloseIt) {
    Stage s;
    ASSERT_NE(s.store, nullptr);
    EXPECT_FALSE(s.store->isOpen());
    // Opens the store by method name, as a sender that does not know its type would. The later
    // openings call Open directly.
    s.store->gameObject().sendMessage("Open");
    runFrames(s.engine, 1);
    ASSERT_TRUE(s.store->isOpen());
    EXPECT_TRUE(s.store->storeScreen->getComponent<StoreUIController>()->isGamePlay);

    s.press("Canvas/InGameStore/StoreScreen/BackClicked");
    EXPECT_FALSE(s.store->isOpen());

    s.store->Open();
    runFrames(s.engine, 1);
    s.press("Canvas/InGameStore/StoreScreen/ContinuePressed");
    EXPECT_FALSE(s.store->isOpen()) << "continue in the stage closes like back";

    s.store->Open();
    runFrames(s.engine, 1);
    s.engine.service<Input>().pressKey(KeyCode::Escape);
    runFrames(s.engine, 1);
    EXPECT_FALSE(s.store->isOpen()) << "without a screen handler the store answers the back key";
}

// No top bar shows over the stage: the store shows the balance itself, and keeps it current.
TEST(InGameStore, ShowsTheBalanceAndFollowsAPurchase) {
    Stage s;
    StoreManager* ledger = GameController::Instance(s.engine).storeManager.get();
    ASSERT_NE(ledger, nullptr);
    // Adds the difference to whatever the ledger starts with, so the balance is exactly 750 coins,
    // and 40 cash below, without relying on the starting amounts.
    ledger->addCoins(750 - ledger->GetTotalCoinsCount());
    ledger->addCash(40 - ledger->GetTotalCashCount());
    s.store->Open();
    runFrames(s.engine, 1);
    // Each text sits in a slot named after it: "coinsCount" is found at
    // StoreScreen/coinsCountSlot/coinsCount.
    const auto shown = [&](const char* field) {
        return s.engine.find(std::string("Canvas/InGameStore/StoreScreen/") + field + "Slot/" + field)
            ->getComponent<Text>()
            ->text;
    };
    EXPECT_EQ(shown("coinsCount"), "750");
    EXPECT_EQ(shown("cashCount"), "40");
    ledger->consumeCoins(250);
    // The store redraws on this event, and no frame is run before the text is read. 750 less 250
    // gives the 500 expected.
    EventManager::UIUpdate(s.engine).emit();
    EXPECT_EQ(shown("coinsCount"), "500");
}

TEST(StoreScene, OpensOnTheStoreUnderTheTopBarAndItsBackShowsTheMainMenu) {
    Engine engine;
    registerGameScenes(engine);
    engine.loadScene("Store");
    // Two frames are needed: the load lands at the end of the first, and the scene starts in the
    // second.
    runFrames(engine, 2);
    auto* screens = engine.findObjectOfType<UIScreensHandler>();
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(screens->screenId, ScreenId::Store);
    EXPECT_EQ(engine.find("Canvas/Screens/StoreScreen/BackClicked"), nullptr) << "the top bar brings the back button";
    GameObject* back = engine.find("Canvas/TopBar/Back");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->activeSelf()) << "the top bar's first frame keeps Back on the store";
    EXPECT_FALSE(back->parent()->findChild("Exit")->activeSelf());
    // Called on the controller directly, since the store screen in this scene has no back button
    // of its own to press.
    engine.find("Canvas/Screens/StoreScreen")->getComponent<StoreUIController>()->BackClicked();
    runFrames(engine, 2);
    EXPECT_EQ(screens->screenId, ScreenId::MainMenu);
    EXPECT_TRUE(engine.find("Canvas/Screens/MainMenu")->activeSelf());

    // Shows the store again so that the second way out, the top bar's button, is tried from the
    // same screen.
    screens->setScreen(ScreenId::Store);
    runFrames(engine, 1);
    // The screen changes within the press itself, so no frame is run before the check.
    ASSERT_TRUE(back->getComponent<Button>()->press());
    EXPECT_EQ(screens->screenId, ScreenId::MainMenu) << "the top bar's Back leads to the main menu in this scene";
}

// The packs of store.json are the ledger's tables whichever scene the run opens on; the
// ledger of a first scene wakes only once its scene is built.
TEST(StoreScene, TheLedgerSellsTheAuthoredPacksWhenTheRunOpensOnAnyScene) {
    test::TempFolder overlay("store-overlay");
    // An output stream does not create folders, so "content" must exist before the file is opened.
    std::filesystem::create_directories(overlay.path() / "content");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the first engine reads it.
    std::ofstream(overlay.path() / "content" / "store.json")
        << R"({"mediPacks": {"price": [7, 9], "count": [2, 4]}, "missilePacks": {"price": [30], "count": [6]}})";
    // Each scene gets a fresh engine, so a ledger filled by one scene cannot hide that another
    // leaves it with its defaults.
    for (const char* scene : {"Store", "Game", "MainMenuNew"}) {
        SCOPED_TRACE(scene);
        EngineOptions options;
        options.resourcesOverlay = overlay.path();
        Engine engine(std::move(options));
        registerGameScenes(engine);
        engine.loadScene(scene);
        runFrames(engine, 2);
        StoreManager* ledger = GameController::Instance(engine).storeManager.get();
        ASSERT_NE(ledger, nullptr);
        // These numbers appear just in the overlay file, so finding them proves that its tables
        // reached the ledger.
        EXPECT_EQ(ledger->mediPackCoinPrice, (std::vector<int32_t>{7, 9}));
        EXPECT_EQ(ledger->mediPackItemCount, (std::vector<int32_t>{2, 4}));
        EXPECT_EQ(ledger->missilePackItemCount, (std::vector<int32_t>{6}));
        // The overlay names no air strike packs, so this table must keep its values: a partial
        // file replaces the tables it holds and leaves the others.
        EXPECT_EQ(ledger->airStrikePackCoinPrice, (std::vector<int32_t>{100, 500, 1000})) << "a table the file leaves out";
    }
}

} // namespace
} // namespace vexo
