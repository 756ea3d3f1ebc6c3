#pragma once
// A loaded scene: a name and the root objects it owns.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"

namespace vexo {

class Scene {
public:
    Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}

    const std::string& name() const { return m_name; }
    int handle() const { return m_handle; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }

private:
    friend class Engine;
    friend class GameObject;
    std::string m_name;
    int m_handle;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace vexo
