#pragma once
// Lazily created singletons on one hidden, permanent host object.
#include "platform/engine/engine.h"

namespace vexo {

class SingletonManager {
public:
    // The hidden host "-SingletonManager", made (and kept across scenes) when missing.
    static GameObject& gameObject(Engine& engine);

private:
    struct Statics {
        Ref<GameObject> _gameObject;
    };
};

template <class T>
class Singleton : public Component {
public:
    // Every instance stores itself as it is put on its object, so the newest is the one
    // returned.
    void attachedToObject() { statics(engine())._instance = Ref<Component>(static_cast<Component*>(this)); }

    static T& Instance(Engine& engine) {
        Statics& s = statics(engine);
        if (!s._instance)
            SingletonManager::gameObject(engine).addComponent<T>();
        return static_cast<T&>(*s._instance);
    }
    static void Instantiate(Engine& engine) { (void)Instance(engine); }
    // The current instance without making one.
    static T* existing(Engine& engine) { return static_cast<T*>(statics(engine)._instance.get()); }

private:
    struct Statics {
        Ref<Component> _instance;
    };
    static Statics& statics(Engine& engine) { return engine.statics<Statics>(); }
};

} // namespace vexo
