#pragma once
// The engine's registry of one component type: every awake component of that type on an
// active object of the loaded scenes, kept as components wake, activate, deactivate and
// die, so that "every enemy" is a walk over enemies rather than over the scene. Entries are
// kept in the order the components woke. One that leaves is skipped at once and swept out
// at the end of the frame, before its memory goes.
#include <cstddef>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/component_types.h"

namespace vexo {

struct TypeRegistry {
    using IsA = bool (*)(ComponentTypes&, const Component&);
    size_t typeSlot = 0;
    IsA isA = nullptr;
    std::vector<Component*> items;
    // Moves on whenever a component joins or leaves.
    uint64_t version = 0;

    template <class T>
    static bool isOf(ComponentTypes& types, const Component& c) {
        return types.is<T>(c);
    }
};

// A walk over a registry. Components that join during the walk wait for the next one;
// those that leave during it are skipped from then on.
template <class T>
class RegisteredOfType {
public:
    class iterator {
    public:
        iterator(const std::vector<Component*>* items, size_t index, size_t end, ComponentTypes* types)
            : m_items(items), m_index(index), m_end(end), m_types(types) {
            skipIdle();
        }
        T& operator*() const { return *m_types->cast<T>(component()); }
        Component& component() const { return *(*m_items)[m_index]; }
        T* operator->() const { return &**this; }
        iterator& operator++() {
            ++m_index;
            skipIdle();
            return *this;
        }
        bool operator==(const iterator& other) const { return m_index == other.m_index; }

    private:
        void skipIdle() {
            while (m_index < m_end && !(*m_items)[m_index]->isAwakeAndActive())
                ++m_index;
        }
        const std::vector<Component*>* m_items;
        size_t m_index;
        size_t m_end;
        ComponentTypes* m_types;
    };

    RegisteredOfType(const TypeRegistry& registry, ComponentTypes& types)
        : m_items(&registry.items), m_end(registry.items.size()), m_types(&types), m_version(registry.version) {}
    iterator begin() const { return iterator(m_items, 0, m_end, m_types); }
    iterator end() const { return iterator(m_items, m_end, m_end, m_types); }
    T* first() const {
        auto it = begin();
        return it == end() ? nullptr : &*it;
    }
    // The registry's version when this walk was made: equal versions, equal members.
    uint64_t version() const { return m_version; }

private:
    const std::vector<Component*>* m_items;
    size_t m_end;
    ComponentTypes* m_types;
    uint64_t m_version;
};

} // namespace vexo
