// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/sdl/ad_painter.h"
#include "platform/sdl/input_router.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/ad_stage.h"
#include "platform/services/ad_switches.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui_tree.h"

namespace vexo {
namespace {

using test::addRect;

// Builds a left-button event in window coordinates, which SDL gives as whole numbers, so fractions
// are cut off. A `which` of 0 marks a real mouse and not a touch copy. The button's state field
// stays zero for presses too, so the type alone tells press from release.
SDL_Event mouseButton(Uint32 type, Vec2 window) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = static_cast<Sint32>(window.x);
    e.button.y = static_cast<Sint32>(window.y);
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 normalised) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = normalised.x;
    e.tfinger.y = normalised.y;
    return e;
}

// The repeat field stays 0, so the event counts as a fresh press until a test sets it.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

class SdlInputRouter : public ::testing::Test {
protected:
    // Gives the fixture's engine one button at canvas x 500..700, y 300..400, and counts its
    // clicks. Tests that build their own Engine do not touch this button or its counter.
    SdlInputRouter() {
        GameObject& canvas = createCanvas(engine);
        GameObject& play = addRect(engine, canvas, "Play", {500, 300, 200, 100});
        play.addComponent<Image>("ui/button");
        play.addComponent<Button>().onClick.connect([this] { ++clicks; });
    }
    // Where a canvas point is in a window of the router's size.
    Vec2 windowPoint(const sdl::InputRouter& router, Vec2 canvasPoint, float densityRatio = 1.0f) {
        // The letterbox works in output pixels but mouse events use window units, so the result is
        // divided by the pixels per unit. At 800x450 with a 1600x900 output, canvas (505, 305) is
        // output (631.25, 518.75) and window (315.6, 259.4).
        const Vec2 p = router.letterbox().toOutputPoint(canvasPoint);
        return {p.x / densityRatio, p.y / densityRatio};
    }

    Engine engine;
    int clicks = 0;
};

TEST_F(SdlInputRouter, AMouseClickOnAButtonInALetterboxedWindowClicksIt) {
    // The window size is what mouse events are measured in; the output size is what is drawn. They
    // differ in the high-density case alone.
    struct Case {
        const char* name;
        int windowW, windowH, outputW, outputH;
    };
    const std::vector<Case> cases = {
        {"the canvas's own size", 1280, 720, 1280, 720},
        {"tall: bars above and below", 1000, 1000, 1000, 1000},
        {"wide: bars left and right", 1920, 600, 1920, 600},
        {"a high-density screen", 800, 450, 1600, 900},
    };
    for (const Case& c : cases) {
        Engine fresh;
        GameObject& canvas = createCanvas(fresh);
        int hits = 0;
        GameObject& play = addRect(fresh, canvas, "Play", {500, 300, 200, 100});
        play.addComponent<Image>();
        play.addComponent<Button>().onClick.connect([&hits] { ++hits; });
        sdl::InputRouter router(fresh);
        router.setSizes(c.windowW, c.windowH, c.outputW, c.outputH);
        // The cast avoids integer division. One ratio serves both axes, so a case must scale width
        // and height alike.
        const float density = static_cast<float>(c.outputW) / c.windowW;

        // Just outside the button's right edge, then just inside its left edge.
        for (Vec2 canvasPoint : {Vec2{705, 350}, Vec2{505, 305}}) {
            const Vec2 at = windowPoint(router, canvasPoint, density);
            router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, at));
            router.handle(mouseButton(SDL_MOUSEBUTTONUP, at));
            // Stepping after each press and release has both handled before the next point is
            // tried. The button ends at x = 700, so 705 must miss and 505 must hit, giving one hit
            // in total.
            fresh.step(1.0 / 60);
        }
        EXPECT_EQ(hits, 1) << c.name;
    }
}

// The pressed button follows the events as soon as handle() returns; no engine step happens until
// the end. The click is judged after that step, because clicks are delivered while the engine
// runs.
TEST_F(SdlInputRouter, ThePressedButtonIsTheOneHeldUnderThePointer) {
    sdl::InputRouter router(engine);
    router.setSizes(1000, 1000, 1000, 1000);
    const Vec2 on = windowPoint(router, {600, 350});
    const Vec2 off = windowPoint(router, {100, 100});
    EXPECT_EQ(router.pressedButton(), nullptr);
    router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, on));
    ASSERT_NE(router.pressedButton(), nullptr);
    EXPECT_EQ(router.pressedButton()->gameObject().name(), "Play");
    // Built by hand because the helpers cover buttons, fingers and keys but not motion. The point
    // is still inside the canvas, just not over the button.
    SDL_Event away{};
    away.type = SDL_MOUSEMOTION;
    away.motion.x = static_cast<Sint32>(off.x);
    away.motion.y = static_cast<Sint32>(off.y);
    router.handle(away);
    EXPECT_EQ(router.pressedButton(), nullptr) << "dragged off, it no longer looks pressed";
    router.handle(mouseButton(SDL_MOUSEBUTTONUP, off));
    engine.step(1.0 / 60);
    EXPECT_EQ(clicks, 0) << "released elsewhere, it is not clicked";
}

TEST_F(SdlInputRouter, FingersTapButtonsAndTheirMouseCopiesAreIgnored) {
    sdl::InputRouter router(engine);
    router.setSizes(1000, 1000, 1000, 1000);
    const Vec2 at = windowPoint(router, {600, 350});
    // Dividing by the window size turns (468.75, 507.8) into about (0.469, 0.508).
    const Vec2 normalised{at.x / 1000.0f, at.y / 1000.0f};
    router.handle(finger(SDL_FINGERDOWN, 987654321, normalised));
    // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID. Without dropping
    // these, one tap would reach the game as a finger and as a mouse.
    SDL_Event copy = mouseButton(SDL_MOUSEBUTTONDOWN, at);
    copy.button.which = SDL_TOUCH_MOUSEID;
    router.handle(copy);
    // The step between down and up lets the touch be seen while it is held; its large SDL id must
    // appear as finger 0.
    engine.step(1.0 / 60);
    ASSERT_EQ(engine.service<Input>().touchCount(), 1);
    EXPECT_EQ(engine.service<Input>().touches()[0].fingerId, 0) << "fingers are numbered from 0";
    router.handle(finger(SDL_FINGERUP, 987654321, normalised));
    copy.type = SDL_MOUSEBUTTONUP;
    router.handle(copy);
    engine.step(1.0 / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(engine.service<Input>().pointerReleasedThisFrame()) << "the touch's mouse copy was dropped";
}

// Press and release go into separate steps because getKeyDown and getKeyUp are read right after
// the step that takes in the event. A fresh engine per key stops the first key's state from
// satisfying the second check.
TEST_F(SdlInputRouter, EscapeAndTheAndroidBackKeyReachTheGameAsEscape) {
    for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Engine fresh;
        sdl::InputRouter router(fresh);
        router.handle(keyEvent(SDL_KEYDOWN, back));
        fresh.step(1.0 / 60);
        EXPECT_TRUE(fresh.service<Input>().getKeyDown(KeyCode::Escape)) << back;
        router.handle(keyEvent(SDL_KEYUP, back));
        fresh.step(1.0 / 60);
        EXPECT_TRUE(fresh.service<Input>().getKeyUp(KeyCode::Escape)) << back;
    }
}

// First checks the mapping alone, where keys without a game meaning give nullopt, then which keys
// reach the front-end callback. A maps to a game key yet is not passed on, and F5 has no mapping.
TEST_F(SdlInputRouter, KeysMapToTheGamesKeysAndTheDebugKeysToTheFrontEnd) {
    const std::vector<std::pair<SDL_Keycode, std::optional<KeyCode>>> cases = {
        {SDLK_RETURN, KeyCode::Return}, {SDLK_SPACE, KeyCode::Space}, {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},         {SDLK_F1, KeyCode::F1},
        {SDLK_F3, KeyCode::F3},         {SDLK_F4, KeyCode::F4},       {SDLK_F5, std::nullopt},
        {SDLK_0, std::nullopt},
    };
    for (const auto& [sdlKey, expected] : cases)
        EXPECT_EQ(sdl::keyCodeFor(sdlKey), expected) << sdlKey;

    sdl::InputRouter router(engine);
    std::vector<KeyCode> frontEnd;
    router.onFrontEndKey = [&frontEnd](KeyCode k) { frontEnd.push_back(k); };
    // Despite its name this is first sent with repeat 0, as the real F2 press. Sent again with
    // repeat 1 it must add nothing, so F2 is expected once.
    SDL_Event repeat = keyEvent(SDL_KEYDOWN, SDLK_F2);
    router.handle(keyEvent(SDL_KEYDOWN, SDLK_F1));
    router.handle(repeat);
    repeat.key.repeat = 1;
    router.handle(repeat);
    router.handle(keyEvent(SDL_KEYDOWN, SDLK_a));
    router.handle(keyEvent(SDL_KEYDOWN, SDLK_F3));
    router.handle(keyEvent(SDL_KEYDOWN, SDLK_F4));
    router.handle(keyEvent(SDL_KEYDOWN, SDLK_F5));
    EXPECT_EQ(frontEnd, (std::vector<KeyCode>{KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4}))
        << "held keys do not repeat";
}

// Both ways of closing must request the quit inside handle(), as no step follows. SDL_Event is a
// union, and the window field set here lies beyond what a quit event uses, so one setup serves
// both types.
TEST_F(SdlInputRouter, ClosingTheWindowQuits) {
    for (Uint32 type : {Uint32(SDL_QUIT), Uint32(SDL_WINDOWEVENT)}) {
        Engine fresh;
        sdl::InputRouter router(fresh);
        SDL_Event e{};
        e.type = type;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        router.handle(e);
        EXPECT_TRUE(fresh.app().quitRequested()) << type;
    }
}

TEST_F(SdlInputRouter, ATestAdTakesPressesAndItsCloseButtonEndsIt) {
    // Set before the ad is requested, so that the single step below is enough to bring it up. The
    // assertions stop the test here if it does not.
    ASSERT_TRUE(setAdSwitch(engine, "latency", "0"));
    AdLifetime owner;
    bool ended = false;
    engine.service<AdStage>().show("video", "rewardedVideo", owner.watch(), [&ended] { ended = true; });
    engine.step(1.0 / 60);
    ASSERT_NE(sdl::shownTestAd(engine), nullptr);
    sdl::InputRouter router(engine);
    router.setSizes(1000, 1000, 1000, 1000);

    // The same canvas point clicks Play in the finger test, so a count of 0 here is due to the ad
    // on top.
    const Vec2 onPlay = windowPoint(router, {600, 350});
    router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, onPlay));
    router.handle(mouseButton(SDL_MOUSEBUTTONUP, onPlay));
    engine.step(1.0 / 60);
    EXPECT_EQ(clicks, 0) << "the button under the ad is not reached";
    EXPECT_NE(sdl::shownTestAd(engine), nullptr) << "a press beside the close button leaves the ad up";

    // The close button is laid out in canvas units, so its centre goes through the letterbox like
    // any other canvas point.
    const Vec2 onClose = windowPoint(router, sdl::testAdCloseButton(router.letterbox().canvasSize()).center());
    router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, onClose));
    router.handle(mouseButton(SDL_MOUSEBUTTONUP, onClose));
    // Three steps are 0.05 s of engine time, which shows that the press ended the ad and not its
    // timer. The click count must also stay 0, so the closing press does not fall through to the
    // scene.
    for (int i = 0; i < 3; ++i)
        engine.step(1.0 / 60);
    EXPECT_EQ(sdl::shownTestAd(engine), nullptr);
    EXPECT_TRUE(ended) << "well before its " << AdStage::kShowSeconds << " s were up";
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
