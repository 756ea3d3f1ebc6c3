/*
 * Checks the managers that live on through a scene change, the signals they raise and the balances
 * kept in the preferences. Every test makes its own Engine, and the fresh-install checks count on
 * starting with nothing stored. Balances are often planted straight into engine.prefs() and read
 * back through the ledger, so both must use the same keys. Tests that load scenes run frames
 * before they look at the result, while a raised signal reaches its listeners inside the raising
 * call.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

// A scene that carries its own copy of the ledger and the event hub, as menu scenes do.
void registerManagerScene(Engine& engine) {
    // The builder runs again on the second load of "Menu" and makes a rival pair of managers.
    // Scenery carries no manager, so it must still be there once the duplicates have gone.
    engine.registerScene("Menu", [](Engine& e) {
        e.createObject("StoreManager").addComponent<StoreManager>();
        e.createObject("EventManager").addComponent<EventManager>();
        e.createObject("Scenery");
    });
}

TEST(SingleInstanceManagers, ASecondCopyInAReloadedSceneRemovesItselfAndTheHubKeepsTheFirst) {
    Engine engine;
    registerManagerScene(engine);
    engine.loadScene("Menu");
    runFrames(engine, 2);
    GameController& hub = GameController::Instance(engine);
    // Plain pointers serve as identities here: after the reload the hub must still hand out these
    // same objects.
    StoreManager* first = hub.storeManager.get();
    EventManager* firstEvents = hub.eventManager.get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstEvents, nullptr);
    first->addCoins(40);

    engine.loadScene("Menu");
    runFrames(engine, 2);
    EXPECT_EQ(hub.storeManager.get(), first);
    EXPECT_EQ(hub.eventManager.get(), firstEvents);
    // One object of each type is left and the hub still holds the first, so it was the newcomer
    // that went.
    EXPECT_EQ(engine.findObjectsOfType<StoreManager>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<EventManager>().size(), 1u);
    EXPECT_EQ(first->GetTotalCoinsCount(), 40);
    EXPECT_TRUE(StoreManager::isCreated(engine));
    EXPECT_NE(engine.find("Scenery"), nullptr);
}

// Counts UIUpdate calls, but only while enabled: onEnable connects and onDisable drops the
// connection held in listening. The handler captures this, so the connection is also tied to the
// component through the Ref.
struct Display : Component {
    int refreshes = 0;
    ScopedConnection listening;
    void onEnable() override {
        listening = EventManager::UIUpdate(engine()).connectScoped(Ref<Object>(*this), [this] { ++refreshes; });
    }
    void onDisable() override { listening.reset(); }
};

TEST(EventHub, OnlyShownDisplaysRefreshAndEachOnce) {
    Engine engine;
    EventManager& events = engine.createObject("Events").addComponent<EventManager>();
    Display& store = engine.createObject("Store").addComponent<Display>();
    Display& topBar = engine.createObject("TopBar").addComponent<Display>();
    store.gameObject().setActive(false);
    events.UpdateStoreUI();
    EXPECT_EQ(store.refreshes, 0);
    EXPECT_EQ(topBar.refreshes, 1);

    // Hiding must end the connection made by the last onEnable. If it stayed, the store would be
    // connected more than once by now and a single raise would push refreshes past 1.
    store.gameObject().setActive(true);
    store.gameObject().setActive(false);
    store.gameObject().setActive(true);
    events.UpdateStoreUI();
    EXPECT_EQ(store.refreshes, 1) << "shown, hidden and shown again: one call per raise";
    events.GameOver(); // nobody listens
}

TEST(EventHub, ConnectingTwiceCallsTwiceAndADisconnectTakesOnlyItsOwnConnection) {
    Engine engine;
    std::vector<std::string> calls;
    Signal<>& e = EventManager::gameRetried(engine);
    // Makes a separate callable for each connect. The name is copied, since the parameter is gone
    // once the outer lambda returns, while calls is shared by reference.
    const auto handler = [&](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    e.connect(handler("a1"));
    e.connect(handler("b"));
    // The id picks out this one connection, so disconnecting it leaves the earlier "a1" and "b" in
    // place and in their order.
    const ConnectionId newest = e.connect(handler("a2"));
    e.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b", "a2"}));
    calls.clear();
    EXPECT_TRUE(e.disconnect(newest));
    EXPECT_FALSE(e.disconnect(newest)) << "gone already: nothing happens";
    e.emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b"}));
}

TEST(EventHub, ADestroyedSubscriberIsNeverCalled) {
    Engine engine;
    struct Forgetful : Component {
        int* calls = nullptr;
        // No connection is kept and nothing disconnects; the Ref passed as owner is what stops the
        // calls. The calls pointer is read only when the handler runs, so it can be set after
        // addComponent returns.
        void awake() override { EventManager::UIUpdate(engine()).connect(Ref<Object>(*this), [this] { ++*calls; }); }
    };
    int calls = 0;
    GameObject& o = engine.createObject("Forgetful");
    o.addComponent<Forgetful>().calls = &calls;
    o.destroy();
    EventManager::UIUpdate(engine).emit();
    EXPECT_EQ(calls, 0) << "dead from the moment it is destroyed, before its memory goes";
    runFrames(engine, 1);
    EventManager::UIUpdate(engine).emit();
    EXPECT_EQ(calls, 0);
}

TEST(Ledger, SpendingAndSpinsFollowTheirRules) {
    Engine engine;
    StoreManager& ledger = engine.createObject("Ledger").addComponent<StoreManager>();
    struct Case {
        int32_t stored, spend, after;
    };
    // A negative balance counts as 0 before the spend, so -50 less 10 gives -10 and not -60. The
    // result itself has no floor: 5 less 10 gives -5.
    for (const Case& c : {Case{-50, 10, -10}, Case{30, 10, 20}, Case{5, 10, -5}, Case{0, 0, 0}}) {
        engine.prefs().setInt("TotalCash", c.stored);
        ledger.consumeCash(c.spend);
        EXPECT_EQ(ledger.GetTotalCashCount(), c.after) << c.stored << " - " << c.spend;
        engine.prefs().setInt("TotalCoins", c.stored);
        ledger.consumeCoins(c.spend);
        EXPECT_EQ(ledger.GetTotalCoinsCount(), c.after);
    }
    // Spins, unlike cash and coins, do stop at 0, and a stored -3 is lifted to 0 as well.
    for (int32_t spins : {0, 1, -3}) {
        engine.prefs().setInt("TotalSpins", spins);
        ledger.consumeSpin();
        EXPECT_EQ(ledger.GetTotalSpins(), 0) << spins;
    }
    engine.prefs().setInt("TotalSpins", 4);
    ledger.consumeSpin();
    EXPECT_EQ(ledger.GetTotalSpins(), 3);
}

TEST(Ledger, FreshInstallDefaultsAndArmour) {
    Engine engine;
    StoreManager& ledger = engine.createObject("Ledger").addComponent<StoreManager>();
    EXPECT_EQ(ledger.GetTotalCoinsCount() + ledger.GetTotalCashCount() + ledger.GetTotalXPCount() + ledger.GetTotalSpins() +
                  ledger.GetMediPackCount() + ledger.GetMissileCount() + ledger.GetGernadesCount() +
                  ledger.GetAirStrikeCount(),
              0);
    // No armour is -1, because 0 is an armour id of its own.
    EXPECT_EQ(ledger.GetSelectedArmour(), -1);
    EXPECT_FALSE(ledger.isArmourPurchased(0));
    ledger.SetSelectedArmour(3); // no ownership needed at this level
    EXPECT_EQ(ledger.GetSelectedArmour(), 3);
    ledger.setArmourPurchased(2);
    EXPECT_TRUE(ledger.isArmourPurchased(2));
    // Ownership is stored per armour, under the key "PurchaseArmour" followed by the id.
    EXPECT_EQ(engine.prefs().getInt("PurchaseArmour2"), 1);
    ledger.consumeArmour(2);
    EXPECT_FALSE(ledger.isArmourPurchased(2));
    EXPECT_EQ(ledger.GetSelectedArmour(), 3);
    ledger.SetSelectedArmourNone();
    EXPECT_EQ(ledger.GetSelectedArmour(), -1);
    // The stored key has this spelling; under another one, counts already saved would no longer be
    // found.
    ledger.GiveGernades(2);
    EXPECT_EQ(engine.prefs().getInt("Gernades"), 2);
}

TEST(Ledger, AdditionsSaturateInsteadOfWrapping) {
    Engine engine;
    StoreManager& ledger = engine.createObject("Ledger").addComponent<StoreManager>();
    // 2147483000 plus 1000 is 353 past the largest 32-bit value, so the balance stops at
    // 2147483647.
    engine.prefs().setInt("TotalCash", 2147483000);
    ledger.addCash(1000);
    EXPECT_EQ(ledger.GetTotalCashCount(), 2147483647);
    ledger.addCoins(-5); // a negative add lowers the balance
    EXPECT_EQ(ledger.GetTotalCoinsCount(), -5);
    engine.prefs().setInt("TotalXP", -2147483600);
    ledger.addXP(-1000);
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit in an
    // int literal.
    EXPECT_EQ(ledger.GetTotalXPCount(), -2147483647 - 1);
}

TEST(ConstantsPrefs, FreshInstallAndSwitches) {
    Engine engine;
    EXPECT_TRUE(Constants::isSoundOn(engine));
    EXPECT_TRUE(Constants::isMusicOn(engine));
    EXPECT_FLOAT_EQ(Constants::getSensitivity(engine), 1.0f);
    EXPECT_FALSE(Constants::isTutorialCompleted(engine));
    EXPECT_EQ(Constants::GetCurrentTutorialStep(engine), 1);
    // These setters take non-zero values as off: 2 silences the sound here, and 1 the music below.
    Constants::setSound(engine, 2);
    EXPECT_FALSE(Constants::isSoundOn(engine));
    Constants::setMusic(engine, 1);
    EXPECT_FALSE(Constants::isMusicOn(engine));
    Constants::setTutorialComplete(engine);
    EXPECT_TRUE(Constants::isTutorialCompleted(engine));
    EXPECT_EQ(Constants::MORE_GAMES_LINK(engine), Constants::RATE_US_LINK(engine));
    EXPECT_EQ(Constants::RATE_US_LINK(engine), "https://play.google.com/store/apps/details?id=" + engine.app().packageIdentifier);
    EXPECT_EQ(Constants::GAME_NAME(engine), engine.app().productName);
    EXPECT_FALSE(Constants::PRIVACY_POLICY(engine).empty());
}

} // namespace
} // namespace vexo
