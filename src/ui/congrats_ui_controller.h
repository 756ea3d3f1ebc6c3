#pragma once
// The congratulations window made from the template "CongratsScreen" when a rewarded video
// or a claim pays out: its bars slide in, it shows a title, a description and the amount
// (written into `reward` by the caller), and OK removes it.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class Text;
class RectTransform;

class CongratsUIController : public Component {
public:
    CongratsUIController();
    static constexpr float kSlideSeconds = 0.8f;
    static constexpr Vec2 kBottomBarShown{0.0f, 30.0f};

    Ref<Text> title;
    Ref<Text> desc;
    Ref<Text> reward;
    Ref<RectTransform> root;
    Ref<RectTransform> bottomBar;
    Ref<RectTransform> congratsBar;
    Vec2 rootDefaultPos;
    Vec2 congratsBarDefaultPos;
    Vec2 bottomBarDefaultPos;

    void onEnable() override;
    void onDisable() override;

    void SetData(const std::string& tit, const std::string& des);
    // Bound to the OK button: removes the window.
    void OK();
};

} // namespace vexo
