#pragma once
// GameObject: a named node of a scene. It owns its children and its components; the scene
// owns its root objects.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/component_types.h"
#include "platform/base/object.h"
#include "platform/engine/transform.h"

namespace vexo {

class Engine;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name);
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    Engine& engine() const { return *m_engine; }
    Scene* scene() const;
    Transform& transform() const { return *m_transform; }

    GameObject* parent() const { return m_parent; }
    GameObject* root();
    size_t childCount() const { return m_children.size(); }
    GameObject& child(size_t index) const { return *m_children[index]; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    // Moves this object under `newParent` (nullptr: a root of its scene), last among siblings.
    void setParent(GameObject* newParent);
    int siblingIndex() const;
    void setAsLastSibling();

    // Child by name or slash-separated path ("Panel/Play"), active or not.
    GameObject* findChild(std::string_view path) const;
    // Slash-separated names from the root: "Canvas/MainMenu/Play".
    std::string path() const;
    // Whether the path ends with `suffix`, name by name ("Play", "MainMenu/Play"); a
    // leading "/" pins the first name to a root.
    bool pathEndsWith(std::string_view suffix) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    T* getComponent() const {
        for (const auto& c : m_components)
            if (c->isAlive())
                if (auto* t = m_types->cast<T>(*c))
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        forEachComponent<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
    // visit(T&) for each live component of type T, in order, without building a list.
    template <class T, class Visit>
    void forEachComponent(Visit&& visit) const {
        const size_t count = m_components.size();
        for (size_t i = 0; i < count && i < m_components.size(); ++i)
            if (m_components[i]->isAlive())
                if (auto* t = m_types->cast<T>(*m_components[i]))
                    visit(*t);
    }
    // Depth-first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy)
            return nullptr;
        if (T* t = getComponent<T>())
            return t;
        for (const auto& child : m_children)
            if (child->isAlive())
                if (T* t = child->getComponentInChildren<T>(includeInactive))
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_parent)
            if (T* t = o->getComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Calls the exposed method `method` on every component; nobody answering is fine.
    void sendMessage(std::string_view method);

    // Requests destruction at the end of the frame; liveness ends at once.
    void destroy();

private:
    friend class Engine;
    GameObject(Engine& engine, std::string name);

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy)
            return;
        forEachComponent<T>([&](T& t) { out.push_back(&t); });
        for (const auto& child : m_children)
            if (child->isAlive())
                child->collectInChildren<T>(out, includeInactive);
    }
    Component& attach(std::unique_ptr<Component> component, size_t classSlot, bool hasUpdate, bool hasLateUpdate);
    void updateActiveInHierarchy();

    Engine* m_engine;
    ComponentTypes* m_types; // the engine's
    std::string m_name;
    std::string m_tag = "Untagged";
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr; // for roots; children follow their root
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyQueued = false;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform, made with it");
    // A type that keeps the base's hook has a pointer-to-member of the base's type.
    constexpr bool hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    constexpr bool hasLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // A type may hear that it is on its object (and so in its engine) before it can wake,
    // to register itself where its own awake will look.
    if constexpr (requires { ref.attachedToObject(); }) {
        component->m_gameObject = this;
        ref.attachedToObject();
    }
    attach(std::move(component), detail::typeSlot<T>(), hasUpdate, hasLateUpdate);
    return ref;
}

} // namespace vexo
