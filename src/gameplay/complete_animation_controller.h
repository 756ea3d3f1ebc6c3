#pragma once
// The entrance of the level-complete screen: the bars slide in, the badge bounces in, the
// three stars pop in one after another, the bars leave again, and the screen is told to
// "PlayAnimation" its reward rows in.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/base/math.h"
#include "platform/engine/routine.h"

namespace vexo {

class CanvasGroup;
class Image;
class RectTransform;

class CompleteAnimationController : public Component {
public:
    static constexpr float kBarsShownY = 240.0f;
    static constexpr float kBadgeLeftY = 250.0f;

    Ref<RectTransform> top;
    Ref<RectTransform> bottom;
    Ref<RectTransform> badge;
    Ref<GameObject> textDesc;
    Vec2 bottomDefaultPos;
    Vec2 TopBarDefaultPos;
    Vec3 badgeScaleDefault;
    std::vector<ClipRef> completeClips; // [0] bars in, [1] badge shown
    Ref<GameObject> callBackRoot;
    Ref<CanvasGroup> middleBg;
    Ref<CanvasGroup> bg;
    std::vector<Ref<Image>> stars;

    CompleteAnimationController();
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void PlayStars();
    void PlayStarSound();
    void SetCallBack();

private:
    Routine entrance();
    Routine PlayReverseAnimation();
    void playClip(size_t index);
    void showBadge();

    Vec2 m_badgeDefaultPos;
};

} // namespace vexo
