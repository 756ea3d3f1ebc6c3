#pragma once
// The in-game menus of a fighting scene ("Loading", "CounterPanel", "Pause Screen",
// "TouchScreenControls", "GameOver", "LevelComplete"): each is a name and a screen
// object, shown by activating the object and closed by deactivating it. The game finds
// the manager in its scene and addresses menus by name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace vexo {

class GameObject;
class UIFader;

class MenuManager : public Component {
public:
    enum class Others { Close, Keep };

    struct Menu {
        std::string name;
        Ref<GameObject> screen;
    };

    // A second menu of the same name replaces the first.
    // The fade over the fight; may be empty.
    Ref<UIFader> fader;

    void addMenu(std::string name, GameObject& screen);
    const std::vector<Menu>& menus() const { return m_menus; }

    // Both write a log line and return false for a name without a live menu.
    bool showMenu(std::string_view name, Others others = Others::Close);
    bool closeMenu(std::string_view name);
    void closeAllMenus();

    bool isOpen(std::string_view name) const;
    // Names of the open menus, in the order they were added.
    std::vector<std::string> openMenus() const;
    GameObject* menuScreen(std::string_view name) const;

private:
    GameObject* screenOrLog(std::string_view name, const char* action) const;

    std::vector<Menu> m_menus;
};

} // namespace vexo
