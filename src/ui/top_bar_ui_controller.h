#pragma once
// The bar over every menu screen: the coin, cash and experience totals, an exit button on
// the main menu and a back button everywhere else, and the rate-us, leaderboard,
// achievements and watch-video actions.
#include <cstdint>
#include <string>

#include "core/screen_id.h"
#include "platform/engine/engine.h"
#include "ui/screen_switch_listener.h"

namespace vexo {

class Text;
class UIScreensHandler;

class TopBarUiController : public Component, public ScreenSwitchListener {
public:
    Ref<GameObject> exitBtn;
    Ref<GameObject> backBtn;
    Ref<Text> coinsCount;
    Ref<Text> cashCount;
    Ref<Text> xpCount;
    Ref<UIScreensHandler> refScreenHandler;

    // Where Back leads from a screen that declares no Back route of its own.
    static constexpr ScreenId kBackFallback = ScreenId::MainMenu;

    TopBarUiController();
    void onEnable() override;
    void start() override;
    void onDisable() override;

    void ButtonClicks(const std::string& action);
    void WatchVideo();
    void OnFinished(int32_t type);
    void showBtnAccordingToScreen(ScreenId id) override;
    void ShowBackBtn(bool val);
    void ShowExitBtn(bool val);
    void updateTopBar();

private:
    ScopedConnection m_refresh; // while shown
};

} // namespace vexo
