/*
 * Keeps a tree of named nodes and their components, and moves nodes, finds them and switches them
 * on or off. Ownership runs downward through the unique_ptr lists, while m_parent is a plain back
 * pointer and a root carries m_scene instead. Changes of effective activity, component wake-ups
 * and destruction are handed to the engine, which is also told when names, order or membership
 * change.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace vexo {

GameObject::GameObject(Engine& engine, std::string name)
    : m_engine(&engine), m_types(&engine.componentTypes()), m_name(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components go first, while their object still exists.
    m_children.clear();
    // Popping from the back destroys components in reverse order of attachment, so the earlier
    // ones still exist while a later one dies.
    while (!m_components.empty())
        m_components.pop_back();
}

Scene* GameObject::scene() const {
    const GameObject* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return node->m_scene;
}

GameObject* GameObject::root() {
    GameObject* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return node;
}

void GameObject::setActive(bool active) {
    if (m_activeSelf == active || !isAlive())
        return;
    m_activeSelf = active;
    // Under an inactive parent only the object's own flag changes: setActive(true) still gives now
    // = false, so nothing is propagated.
    const bool parentActive = !m_parent || m_parent->m_activeInHierarchy;
    const bool now = active && parentActive;
    if (now != m_activeInHierarchy)
        m_engine->propagateActivation(*this, now);
}

void GameObject::setName(std::string name) {
    m_name = std::move(name);
    m_engine->noteHierarchyChanged();
}

Component& GameObject::attach(std::unique_ptr<Component> component, size_t classSlot, bool hasUpdate, bool hasLateUpdate) {
    m_engine->noteHierarchyChanged();
    Component& c = *component;
    c.m_gameObject = this;
    c.m_classSlot = classSlot;
    c.m_hasUpdate = hasUpdate;
    c.m_hasLateUpdate = hasLateUpdate;
    m_components.push_back(std::move(component));
    // A dead object still takes ownership, so the returned reference stays valid, but the
    // component is marked dead and not woken. In a batch the engine only notes the object;
    // otherwise an active object's component is woken before this returns.
    if (!isAlive()) {
        c.markDead();
        return c;
    }
    if (m_engine->inBatch())
        m_engine->noteTouched(*this);
    else if (m_activeInHierarchy)
        m_engine->wakeComponent(c);
    return c;
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == m_parent || newParent == this || !isAlive())
        return;
    for (GameObject* p = newParent; p; p = p->m_parent)
        if (p == this)
            return; // would make a cycle
    auto& from = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    if (it == from.end())
        return;
    m_engine->noteHierarchyChanged();
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    // Read while the old parent chain is still linked: a child finds its scene only through its
    // root, which is out of reach once m_parent changes.
    Scene* scene = this->scene();
    if (newParent) {
        m_parent = newParent;
        m_scene = nullptr;
        newParent->m_children.push_back(std::move(self));
    } else {
        m_parent = nullptr;
        m_scene = scene ? scene : &m_engine->activeScene();
        m_scene->m_roots.push_back(std::move(self));
    }
    const bool now = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    if (now != m_activeInHierarchy)
        m_engine->propagateActivation(*this, now);
}

int GameObject::siblingIndex() const {
    const auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void GameObject::setAsLastSibling() {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it != list.end())
        std::rotate(it, it + 1, list.end());
    m_engine->noteHierarchyChanged();
}

// Goes down one name per level: "Panel/Play" takes Panel, then looks for Play among its children.
// The first live match is final, so a second Panel is not tried. An empty path gives null.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->m_children)
            if (child->isAlive() && child->m_name == name) {
                next = child.get();
                break;
            }
        if (!next)
            return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

std::string GameObject::path() const {
    std::string out = m_name;
    for (const GameObject* p = m_parent; p; p = p->m_parent)
        out = p->m_name + "/" + out;
    return out;
}

// Compares names from the last one upward. For Canvas/MainMenu/Play, "MainMenu/Play" matches Play,
// then MainMenu, and holds; "/MainMenu/Play" fails because MainMenu still has a parent.
bool GameObject::pathEndsWith(std::string_view suffix) const {
    const bool rooted = !suffix.empty() && suffix.front() == '/';
    if (rooted)
        suffix.remove_prefix(1);
    const GameObject* node = this;
    while (true) {
        const size_t slash = suffix.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? suffix : suffix.substr(slash + 1);
        if (!node || node->m_name != last)
            return false;
        if (slash == std::string_view::npos)
            return !rooted || node->m_parent == nullptr;
        suffix = suffix.substr(0, slash);
        node = node->m_parent;
    }
}

void GameObject::sendMessage(std::string_view method) {
    // A receiver may add components; only those present now hear the message.
    const size_t count = m_components.size();
    // Indexing survives a reallocation caused by a receiver, and the second bound covers a list
    // that has become shorter meanwhile.
    for (size_t i = 0; i < count && i < m_components.size(); ++i)
        if (m_components[i]->isAlive())
            m_components[i]->callMethod(method);
}

void GameObject::destroy() { m_engine->destroy(*this); }

} // namespace vexo
