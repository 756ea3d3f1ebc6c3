// The level-complete entrance: bars, badge, the three stars one after another with a sound
// each, the exit, and the call back to the screen.
#include <gtest/gtest.h>

#include "gameplay/complete_animation_controller.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/recorder.h"

namespace vexo {
namespace {

// Answers the "PlayAnimation" message the entrance ends with.
class CallBackRoot : public Component {
public:
    // Game time of the call; negative means not called yet, which the frame loop below uses as its
    // condition to go on.
    double calledAt = -1;
    CallBackRoot() {
        expose("PlayAnimation", [this] { calledAt = engine().time().time; });
    }
};

// Builds the whole screen in its resting state, inactive, with every reference filled in. The
// entrance runs only once a test activates `screen`, so a test can change the time scale first.
struct Entrance {
    Engine engine;
    GameObject* screen = nullptr;
    CompleteAnimationController* animation = nullptr;
    RectTransform* parts[3] = {};
    CallBackRoot* root = nullptr;

    Entrance() {
        screen = &engine.createObject<RectTransform>("LevelComplete");
        // Switched off before the controller is added, so the controller does not become active
        // while its references are still empty.
        screen->setActive(false);
        animation = &screen->addComponent<CompleteAnimationController>();
        root = &screen->addComponent<CallBackRoot>();
        const char* names[] = {"TopBar", "BottomBar", "Badge"};
        const Vec2 starts[] = {{0, 480}, {0, -480}, {0, 0}};
        for (int i = 0; i < 3; ++i) {
            parts[i] = rectTransformOf(engine.createObject<RectTransform>(names[i], screen));
            // These resting positions, 480 above and below, are the ones the bars must return to,
            // both after the exit and when the screen is hidden.
            parts[i]->setAnchoredPosition(starts[i]);
        }
        parts[2]->setLocalScale({0.2f, 0.2f, 1});
        parts[2]->gameObject().setActive(false);
        animation->top = Ref<RectTransform>(*parts[0]);
        animation->bottom = Ref<RectTransform>(*parts[1]);
        animation->badge = Ref<RectTransform>(*parts[2]);
        for (const char* name : {"Star1", "Star2", "Star3"}) {
            // The stars are children of the badge, so they cannot be seen until the badge itself
            // is active, whatever their own flag says.
            GameObject& star = engine.createObject<RectTransform>(name, &parts[2]->gameObject());
            star.transform().setLocalScale({0.3f, 0.3f, 1});
            star.setActive(false);
            animation->stars.push_back(Ref<Image>(star.addComponent<Image>()));
        }
        animation->middleBg = Ref<CanvasGroup>(engine.createObject("Flash", screen).addComponent<CanvasGroup>());
        animation->bg = Ref<CanvasGroup>(engine.createObject("Background", screen).addComponent<CanvasGroup>());
        // The screen is its own call-back target: CallBackRoot sits on the same object and
        // receives the message there.
        animation->callBackRoot = Ref<GameObject>(*screen);
    }
};

TEST(CompleteAnimation, StarsPopInOneAfterAnotherAndTheScreenIsCalledBack) {
    Entrance s;
    s.engine.setTimeScale(0.3f); // the kit's slow motion before the menu
    s.screen->setActive(true);
    // Activation has to restore normal speed at once, as the times measured below are in game
    // time.
    EXPECT_EQ(s.engine.time().timeScale, 1.0f);
    double shownAt[3] = {-1, -1, -1};
    // Runs until the call back arrives, but for 360 frames at most, so an entrance that never ends
    // fails the checks instead of hanging.
    for (int frame = 0; frame < 30 * 12 && s.root->calledAt < 0; ++frame) {
        test::runFrames(s.engine, 1);
        for (int i = 0; i < 3; ++i)
            if (shownAt[i] < 0 && s.animation->stars[i]->gameObject().activeSelf())
                shownAt[i] = s.engine.time().time;
    }
    // The bars take 0.8 s, the badge's bounce 0.8 s more; then a star each 0.4 s of
    // scaling after the first has waited 0.4 s.
    EXPECT_NEAR(shownAt[0], 1.6, 0.1);
    // The second star waits for the first one's 0.4 s pause and 0.4 s of scaling, 0.8 s in all;
    // the third waits only for the second's 0.4 s of scaling.
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.8, 0.07);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 0.4, 0.07);
    EXPECT_FLOAT_EQ(s.animation->stars[2]->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(s.parts[2]->anchoredPosition().y, CompleteAnimationController::kBadgeLeftY);
    EXPECT_FLOAT_EQ(s.parts[0]->anchoredPosition().y, 480.0f) << "the top bar is back";
    EXPECT_GT(s.root->calledAt, 5.0);
    EXPECT_FLOAT_EQ(s.animation->bg->alpha, 1.0f);
    // Not an exact comparison: a fade that ends slightly below zero passes too.
    EXPECT_LE(s.animation->middleBg->alpha, 0.0f);
}

TEST(CompleteAnimation, HidingPutsTheBarsAndTheBadgeBack) {
    Entrance s;
    s.screen->setActive(true);
    // Twenty frames are about 0.67 s, less than the bars' 0.8 s, so the screen is hidden while
    // they are still moving.
    test::runFrames(s.engine, 20);
    s.screen->setActive(false);
    EXPECT_EQ(s.parts[0]->anchoredPosition(), (Vec2{0, 480}));
    EXPECT_EQ(s.parts[1]->anchoredPosition(), (Vec2{0, -480}));
    EXPECT_FLOAT_EQ(s.parts[2]->localScale().x, 0.2f);
}

} // namespace
} // namespace vexo
