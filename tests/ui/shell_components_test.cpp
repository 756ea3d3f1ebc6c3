/*
 * Tests small components of the menus separately: stage locks, the rate-us window, the promotion
 * panel, sharing and a scrolling strip. The lock checks are plain function calls without an
 * engine. The others build a few objects, run a frame so that the components have started, and
 * then read public fields or the engine's records of opened addresses and shared messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.h"
#include "platform/services/share_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "scenes/common/templates_ui.h"
#include "support/recorder.h"
#include "ui/game_promo_item.h"
#include "ui/object_texture_offset.h"
#include "ui/promotional_splash_screen_controller.h"
#include "ui/promotional_splash_ui_controller.h"
#include "ui/rate_us_controller.h"
#include "ui/share.h"
#include "ui/stage_locks.h"

namespace vexo {
namespace {

using test::runFrames;

TEST(StageLocks, AStageIsLockedBeyondTheFurthestMissionOrBeyondItsFurthestStage) {
    struct Case {
        StageProgress progress;
        int mission, stage;
        bool locked;
    };
    // With progress {3, 4}, stage 20 of mission 2 is open, because the stage number counts only in
    // the furthest mission. There stage 4 is open and stage 5 locked, and in mission 4 even stage
    // 1 is locked.
    for (const Case& c : {Case{{1, 1}, 1, 1, false}, Case{{1, 1}, 1, 2, true}, Case{{1, 1}, 2, 1, true},
                          Case{{3, 4}, 2, 20, false}, Case{{3, 4}, 3, 4, false}, Case{{3, 4}, 3, 5, true},
                          Case{{3, 4}, 4, 1, true}}) {
        EXPECT_EQ(isStageLocked(c.mission, c.stage, c.progress), c.locked)
            << c.progress.mission << "_" << c.progress.level << " stage " << c.mission << "/" << c.stage;
        EXPECT_EQ(isMissionLocked(c.mission, c.progress), c.mission > c.progress.mission);
    }
}

TEST(RateUsController, OpensOnRequestsFourNineAndFifteenAndOnlyOneInstanceLives) {
    Engine engine;
    registerUiTemplates(engine);
    auto& controller = engine.createObject("RateUs").addComponent<RateUsController>();
    // The second controller has to give way: after one frame only the first exists, and the hub
    // still points to it.
    engine.createObject("Copy").addComponent<RateUsController>();
    runFrames(engine, 1);
    EXPECT_EQ(GameController::Instance(engine).rateUsController.get(), &controller);
    EXPECT_EQ(engine.findObjectsOfType<RateUsController>().size(), 1u);

    GameObject& parent = createCanvas(engine);
    // An earlier child, so that being made last among the siblings is a real condition from the
    // first window on.
    createFilling(engine, "First", &parent);
    std::vector<int> opened;
    // The controller does the counting, so all requests must go to the same one. The windows stay
    // open, and the parent's child count grows with each.
    for (int request = 1; request <= 15; ++request) {
        if (GameObject* window = controller.showWindow(parent)) {
            opened.push_back(request);
            EXPECT_EQ(window->name(), "RateUsScreen");
            // Compared with the current count, since sibling indices start at 0.
            EXPECT_EQ(window->siblingIndex(), static_cast<int>(parent.childCount()) - 1) << "made as the last child";
            EXPECT_TRUE(window->activeSelf());
        }
    }
    EXPECT_EQ(opened, (std::vector<int>{4, 9, 15}));
}

// A panel with three featured buttons and three small ones.
struct PromoPanel {
    Engine engine;
    PromotionalSplashScreenController* catalogue = nullptr;
    PromotionalSplashUIController* panel = nullptr;
    std::vector<GamePromoItem*> featured;

    explicit PromoPanel(bool withCatalogue) {
        if (withCatalogue) {
            catalogue = &engine.createObject("Promotions").addComponent<PromotionalSplashScreenController>();
            // Two featured games and one hot game for three buttons each, so both rows have
            // buttons left without a game.
            catalogue->featuredGamesList = {{"A", "https://a.example", "icon-a"}, {"B", "https://b.example", "icon-b"}};
            catalogue->hotGamesList = {{"H", "https://h.example", "icon-h"}};
        }
        GameObject& canvas = createCanvas(engine);
        GameObject& object = createFilling(engine, "Panel", &canvas).gameObject();
        // Inactive while it is being put together: the panel component must not be enabled before
        // both of its roots are set. Activating the object afterwards lets it find them and fill
        // the buttons.
        object.setActive(false);
        GameObject& featuredRoot = createFilling(engine, "Featured", &object).gameObject();
        GameObject& hotRoot = createFilling(engine, "Hot", &object).gameObject();
        for (int i = 0; i < 3; ++i) {
            featured.push_back(&createRect(engine, std::string("F").append(std::to_string(i)), &featuredRoot).gameObject().addComponent<GamePromoItem>());
            createRect(engine, std::string("H").append(std::to_string(i)), &hotRoot).gameObject().addComponent<GamePromoItem>();
        }
        panel = &object.addComponent<PromotionalSplashUIController>();
        panel->splashPromoRoot = Ref<GameObject>(featuredRoot);
        panel->gamesPromoRoot = Ref<GameObject>(hotRoot);
        object.setActive(true);
        runFrames(engine, 1);
    }
    // The game names on the featured buttons in order, with "-" for a button that has none.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const GamePromoItem* item : featured)
            names.push_back(item->gameIconRef ? item->gameIconRef->name : "-");
        return names;
    }
};

TEST(PromotionPanel, FillsAsManyButtonsAsThereAreGamesAndRotatesTheFirst) {
    PromoPanel p(true);
    EXPECT_EQ(p.shown(), (std::vector<std::string>{"A", "B", "-"}));
    EXPECT_EQ(p.panel->gamePromoItems.size(), 3u);
    EXPECT_EQ(p.panel->gamePromoItems[0]->gameIconRef->name, "H");
    EXPECT_FALSE(p.panel->gamePromoItems[1]->gameIconRef);

    // The list now holds a single game, so whichever entry the rotation picks, the first button
    // must get C. The second keeps the B it was given earlier.
    p.catalogue->featuredGamesList = {{"C", "https://c.example", "icon-c"}};
    // 122 frames, at 30 a second, run just past the 4 s after which a button changes.
    runFrames(p.engine, 30 * 4 + 2);
    EXPECT_EQ(p.shown(), (std::vector<std::string>{"C", "B", "-"})) << "4 s later the first changes";

    p.featured[0]->Clicked();
    p.featured[2]->Clicked();
    EXPECT_EQ(p.engine.app().openedUrls(), (std::vector<std::string>{"https://c.example"}))
        << "a button without a game opens nothing";
}

TEST(PromotionPanel, WithoutACatalogueNothingFillsOrRotates) {
    PromoPanel p(false);
    EXPECT_EQ(p.shown(), (std::vector<std::string>{"-", "-", "-"}));
    // Nor is the rotation scheduled, so no later call can meet an absent catalogue.
    EXPECT_FALSE(p.panel->isInvoking("ChangeFeaturedImages"));
}

TEST(Share, OffAndroidNothingIsSharedAndNothingFails) {
    for (RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::Android}) {
        Engine engine;
        // Set before the component's first frame, so Share sees this platform from its start.
        engine.app().platform = platform;
        auto& share = engine.createObject("ShareButton").addComponent<Share>();
        runFrames(engine, 1);
        share.CallToShare();
        const auto& shared = engine.service<ShareService>().shared();
        if (platform == RuntimePlatform::Desktop) {
            EXPECT_TRUE(shared.empty());
            // Off Android even the plugin stays unloaded, beyond nothing being shared.
            EXPECT_FALSE(engine.service<ShareService>().pluginLoaded());
        } else {
            ASSERT_EQ(shared.size(), 1u);
            EXPECT_EQ(shared[0].headline, share.title);
            EXPECT_EQ(shared[0].subject, "Amazing");
            EXPECT_EQ(shared[0].text, share.content);
        }
    }
}

TEST(ObjectTextureOffset, ScrollsWithTheGameClockAndStandsStillWhileItIsStopped) {
    Engine engine;
    GameObject& canvas = createCanvas(engine);
    GameObject& window = createRect(engine, "Window", &canvas, {.sizeDelta = {400, 100}}).gameObject();
    // The strip is twice as wide as its window. Moved by up to half a window, 200 units, to either
    // side, it still covers the whole window.
    GameObject& strip = createRect(engine, "Strip", &window, {.sizeDelta = {800, 100}}).gameObject();
    auto& scroll = window.addComponent<ObjectTextureOffset>();
    scroll.rend = *rectTransformOf(strip);
    runFrames(engine, 30, 0.05); // 1.5 s: three quarters of a picture at 0.5 a second
    // One frame scrolls 0.05 * 0.5 = 0.025, so the tolerance of 0.03 allows for being a frame off.
    // In units that is 0.03 * 400 = 12, the tolerance used for the strip.
    EXPECT_NEAR(scroll.textureOffset.x, -0.75f, 0.03f);
    // An offset of -0.75 wraps to 0.25 of a picture, which puts the strip at (0.25 - 0.5) * 400 =
    // -100.
    EXPECT_NEAR(scroll.rend->anchoredPosition().x, (0.25f - 0.5f) * 400, 12.0f) << "a quarter on into the strip";

    engine.setTimeScale(0);
    const Vec2 stopped = scroll.textureOffset;
    // Frames still run here, but with the time scale at 0 they add no game time.
    runFrames(engine, 10, 0.05);
    EXPECT_EQ(scroll.textureOffset, stopped);
}

} // namespace
} // namespace vexo
