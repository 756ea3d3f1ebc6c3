#pragma once
// Lazily created singletons on one hidden, permanent host object.
#include "platform/engine/engine.h"

namespace vexo {

class SingletonManager {
public:
    // The hidden host "-SingletonManager", made (and kept across scenes) when missing.
    static GameObject& gameObject();

private:
    struct Statics {
        Ref<GameObject> _gameObject;
    };
};

template <class T>
class Singleton : public Component {
public:
    // Every construction stores itself, so the newest instance is the one returned.
    // (Held as a Component: a T is not yet a T while its base constructor runs.)
    Singleton() { statics()._instance = Ref<Component>(static_cast<Component*>(this)); }

    static T& Instance() {
        Statics& s = statics();
        if (!s._instance)
            SingletonManager::gameObject().addComponent<T>();
        return static_cast<T&>(*s._instance);
    }
    static void Instantiate() { (void)Instance(); }
    // The current instance without making one.
    static T* existing() { return static_cast<T*>(statics()._instance.get()); }

private:
    struct Statics {
        Ref<Component> _instance;
    };
    static Statics& statics() { return Engine::current().statics<Statics>(); }
};

} // namespace vexo
