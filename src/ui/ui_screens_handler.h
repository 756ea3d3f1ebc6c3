#pragma once
// The numbered screens of the main menu scene, one shown at a time, and the Android back
// key over them. Screen ids: 0 main menu, 1 mission selection, 2 level selection,
// 3 settings, 4 exit dialog, 5 loading, 6 store, 8 weapon selection, 9 daily login spin,
// 10 daily tasks; 7, 12 and 13 are further screens no code selects by id.
#include <optional>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class ScreenFader;

class UIScreensHandler : public Component {
public:
    UIScreensHandler();
    static constexpr int kMainMenu = 0;
    static constexpr int kMissionSelection = 1;
    static constexpr int kLevelSelection = 2;
    static constexpr int kExitDialog = 4;
    static constexpr int kStore = 6;

    std::vector<Ref<GameObject>> allScreens; // index = screen id
    int screenId = 0;
    Ref<ScreenFader> screenFader;

    void start() override;
    void update() override;

    // Hides the current screen and shows `id`, even when it is the current one, so its
    // show actions run again. An id outside allScreens is refused with a log line.
    void setScreen(int id);
    // The top bar's Back button.
    void BackPressed(int id);

    // Where the back key leads from `current`; none on the loading screen and screen 12.
    static std::optional<int> backKeyScreen(int current);
    // Where the top bar's Back leads from `current`.
    static int backButtonScreen(int current, int id);

private:
    GameObject* screen(int id) const;
};

} // namespace vexo
