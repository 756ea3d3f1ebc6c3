#pragma once
// The gift popup of the daily bonus wheel and the daily tasks: shows the reward's picture
// and amount with the gift sound, and is dismissed half a second after it opens, or, when
// it stays until OK, by its OK button.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class Image;
class CanvasGroup;
class Text;

class RewardpopupUIController : public Component {
public:
    RewardpopupUIController();
    static constexpr float kRevealDelay = 0.5f;

    Ref<Image> reward; // hidden until the popup has been open for kRevealDelay
    Ref<Text> amount;  // optional: `rewardCount` beside the picture, shown with it; none for 0
    int rewardCount = 0;
    int rewardType = 0;
    // The picture of `reward` before anything changed it: taken when the popup wakes, or
    // when a caller sets a picture first (a popup built hidden wakes at its first showing).
    std::string defaultImage;
    // On dismissal: 1 hides the popup, 0 switches the menu to the main menu, else nothing.
    int endCB = 1;
    Ref<CanvasGroup> cg; // optional
    // A popup the player reads waits for OK rather than dismissing itself at the reveal.
    bool staysUntilOk = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void enableAndSet(std::string img, int rewardType1, int rewardC);
    void enableWithDefault();
    void okPressed();

private:
    Routine timeline();
    void makeOpaque();
    void captureDefaultImage();
    void reveal(bool shown);
    void showCount();

    bool m_defaultCaptured = false;
};

} // namespace vexo
