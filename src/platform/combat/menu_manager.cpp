/*
 * Keeps a list of named screens and opens or closes them by switching their objects on and off. No
 * open flag is stored: isOpen and openMenus ask the objects themselves, so a screen switched
 * elsewhere is still reported as it stands. showMenu and closeMenu look names up through
 * screenOrLog, while the queries use menuScreen and stay silent about a missing name.
 */
#include "platform/combat/menu_manager.h"

#include "platform/engine/game_object.h"
#include "platform/base/log.h"

namespace vexo {

void MenuManager::addMenu(std::string name, GameObject& screen) {
    // A known name keeps its place in the list and only its screen is swapped, so the order
    // openMenus reports does not shift.
    for (Menu& m : m_menus)
        if (m.name == name) {
            m.screen = Ref<GameObject>(screen);
            return;
        }
    m_menus.push_back({std::move(name), Ref<GameObject>(screen)});
}

GameObject* MenuManager::menuScreen(std::string_view name) const {
    for (const Menu& m : m_menus)
        if (m.name == name)
            return m.screen.get();
    return nullptr;
}

GameObject* MenuManager::screenOrLog(std::string_view name, const char* action) const {
    GameObject* screen = menuScreen(name);
    if (!screen)
        Debug::logWarning(std::string("MenuManager: cannot ") + action + " \"" + std::string(name) + "\": no such menu");
    return screen;
}

// A name without a live screen returns before anything is closed, so a failed call leaves the open
// menus as they were.
bool MenuManager::showMenu(std::string_view name, Others others) {
    GameObject* screen = screenOrLog(name, "show");
    if (!screen)
        return false;
    // The others close first, so their hide actions run before the new menu's show actions.
    if (others == Others::Close)
        for (const Menu& m : m_menus)
            if (m.screen && m.screen.get() != screen)
                m.screen->setActive(false);
    screen->setActive(true);
    return true;
}

bool MenuManager::closeMenu(std::string_view name) {
    GameObject* screen = screenOrLog(name, "close");
    if (!screen)
        return false;
    screen->setActive(false);
    return true;
}

void MenuManager::closeAllMenus() {
    for (const Menu& m : m_menus)
        if (m.screen)
            m.screen->setActive(false);
}

bool MenuManager::isOpen(std::string_view name) const {
    GameObject* screen = menuScreen(name);
    return screen && screen->activeSelf();
}

std::vector<std::string> MenuManager::openMenus() const {
    std::vector<std::string> open;
    for (const Menu& m : m_menus)
        if (m.screen && m.screen->activeSelf())
            open.push_back(m.name);
    return open;
}

} // namespace vexo
