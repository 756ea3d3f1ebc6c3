/*
 * Creates the host object on first request, marks it to survive scene loads and remembers it in
 * engine-held statics.
 */
#include "core/singleton.h"

namespace vexo {

GameObject& SingletonManager::gameObject(Engine& engine) {
    Statics& s = engine.statics<Statics>();
    if (!s._gameObject) {
        GameObject& host = engine.createObject("-SingletonManager");
        engine.dontDestroyOnLoad(host);
        s._gameObject = Ref<GameObject>(host);
    }
    return *s._gameObject;
}

} // namespace vexo
