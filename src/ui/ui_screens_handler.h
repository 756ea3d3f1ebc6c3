#pragma once
// The numbered screens of the main menu scene (ScreenId), one shown at a time, and the
// Android back key over them. The scene declares each screen with where Back leads from it.
#include <optional>
#include <vector>

#include "core/screen_id.h"
#include "platform/engine/engine.h"

namespace vexo {

class ScreenFader;

// Where the two ways back lead from one screen.
struct ScreenRoutes {
    std::optional<ScreenId> backKey;    // none: the key only clicks
    std::optional<ScreenId> backButton; // none: the screen the top bar names
};

class UIScreensHandler : public Component {
public:
    UIScreensHandler();
    std::vector<Ref<GameObject>> allScreens; // index = screen id
    ScreenId screenId = ScreenId::MainMenu;
    Ref<ScreenFader> screenFader;

    void start() override;
    void update() override;

    // Appends the screen with the next id.
    void addScreen(GameObject& screen, ScreenRoutes routes);

    // Hides the current screen and shows `id`, even when it is the current one, so its
    // show actions run again. An id outside allScreens is refused with a log line.
    void setScreen(ScreenId id);
    // The top bar's Back: the current screen's route, else `fallback`.
    void BackPressed(ScreenId fallback);

    // Where the back key leads from the current screen.
    std::optional<ScreenId> backKeyScreen() const;
    ScreenId backButtonScreen(ScreenId fallback) const;

private:
    GameObject* screen(ScreenId id) const;
    const ScreenRoutes* routesOf(ScreenId id) const;

    std::vector<ScreenRoutes> m_routes; // beside allScreens
};

} // namespace vexo
