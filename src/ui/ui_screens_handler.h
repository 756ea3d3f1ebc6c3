#pragma once
// The numbered screens of the main menu scene (ScreenId), one shown at a time, and the
// Android back key over them.
#include <optional>
#include <vector>

#include "core/screen_id.h"
#include "platform/engine/engine.h"

namespace vexo {

class ScreenFader;

class UIScreensHandler : public Component {
public:
    UIScreensHandler();
    std::vector<Ref<GameObject>> allScreens; // index = screen id
    int screenId = 0;
    Ref<ScreenFader> screenFader;

    void start() override;
    void update() override;

    // Hides the current screen and shows `id`, even when it is the current one, so its
    // show actions run again. An id outside allScreens is refused with a log line.
    void setScreen(int id);
    void setScreen(ScreenId id) { setScreen(toInt(id)); }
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
