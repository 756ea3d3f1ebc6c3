#pragma once
// The rate-us window made from the template "RateUsScreen": its bars slide in, its message
// appears once the top bar has arrived, and No or the back key remove it.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class RectTransform;
class Text;

class RateUsScreen : public Component {
public:
    static constexpr const char* kMessage = "DID YOU LIKE OUR GAME, RATE US !!!";
    static constexpr float kCloseDelay = 0.13f;

    Ref<RectTransform> top;
    Ref<RectTransform> bottom;
    Ref<RectTransform> hotGames;
    Ref<GameObject> textDesc;
    Ref<Text> desc;
    Vec2 defaultTopPos;
    Vec2 defaultBottomPos;
    Vec2 defaultHotGamesPos;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void ExitClicked(const std::string& action);
    void YesPressed();
    void NoPressed();
};

// The close of both dialogs: the click, and the dialog's object removed 0.13 s later.
void closeDialog(Component& dialog);

} // namespace vexo
