/*
 * Audits the layout of the game's screens with a text measure and checks that the fight's HUD
 * keeps clear of the banner. The audits return findings as lines of text, which the tests join so
 * that a failure shows all of them together. The HUD test builds a new engine for each screen
 * shape, because size and stored items must be set before the scene loads.
 */
#include "app/layout_tour.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "platform/ui/screen_shape.h"
#include "scenes/game/game_scene.h"
#include "scenes/game_scenes.h"
#if VEXO_HAS_WINDOW
#include "platform/sdl/text_measure.h"
#endif

namespace vexo {
namespace {

TEST(LayoutTour, EveryScreenPopupAndPanelAtEachShapeHasNoFinding) {
#if VEXO_HAS_WINDOW
    // Declared before the measure made from its resources, so it is destroyed after it.
    Engine fonts;
    const TextMeasure measure = sdl::fontTextMeasure(fonts.resources());
#else
    GTEST_SKIP() << "the audit measures texts with the window's font";
    // GTEST_SKIP has already returned; this lets the code below compile.
    const TextMeasure measure = roughTextSize;
#endif
    std::string found;
    for (const std::string& f : auditEveryScreen(measure))
        found += f + "\n";
    EXPECT_EQ(found, "");
}

TEST(LayoutTour, TheBannersPlaceIsTheTopCentreAtEveryWidth) {
    // Centred: (1280 - 640) / 2 = 320, and (960 - 640) / 2 = 160. The y of 620 is 720 - 100, as y
    // counts upwards.
    EXPECT_EQ(bannerPlace({1280, 720}), (Rect{320, 620, 640, 100}));
    EXPECT_EQ(bannerPlace({960, 720}), (Rect{160, 620, 640, 100}));
}

// The tour sees the fight as it first shows; here every part of its HUD is on at once (the
// enemy's bar, the grenade button, the shield bar, a refusal notice), at 4:3, 16:9 and 21:9.
TEST(LayoutTour, NothingOfTheFightHudLiesUnderTheBannerAtAnyShape) {
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
        Engine e;
        e.service<Input>().setScreenSize(screen);
        e.prefs().setInt("Gernades", 2);
        e.prefs().setInt("MedicPackCount", 1);
        e.prefs().setInt("PurchaseArmour2", 1);
        e.prefs().setInt("SelectedArmour", 2);
        registerGameScenes(e);
        e.loadScene(kGameScene);
        e.applyPendingLoads();
        // 150 steps of 1/30 s are five seconds of game time.
        for (int i = 0; i < 150; ++i)
            e.step(1.0 / 30.0);
        for (const char* shown : {"Canvas/HUD/EnemyHealthBar", "Canvas/HUD/PlayerHealthBar/PlayerShield",
                                  "Canvas/HUD/LoadoutButtons/ThrowGrenade"}) {
            GameObject* o = e.find(shown);
            ASSERT_NE(o, nullptr) << shown;
            o->setActive(true);
        }
        // Unlike the parts above, these may be missing and are then passed over.
        for (const char* filled : {"Canvas/HUD/loadoutNotice", "Canvas/HUD/combo", "Canvas/HUD/EnemyHealthBar/EnemyName"})
            if (GameObject* o = e.find(filled))
                if (auto* text = o->getComponent<Text>())
                    text->text = "No medipacks left";
        LayoutAuditOptions options;
        options.keepFree.push_back(bannerPlace(e.service<ScreenShape>().canvasSize()));
        std::string under;
        // rfind from 0 tests the start of the line, so findings of other kinds do not count here.
        for (const std::string& f : auditLayout(e, options))
            if (f.rfind("under-banner Canvas/HUD", 0) == 0)
                under += f + "\n";
        EXPECT_EQ(under, "") << screen.x << "x" << screen.y;
    }
}

} // namespace
} // namespace vexo
