#pragma once
// Components: the behaviour attached to a GameObject.
//
// Lifecycle, the same for every component, driven only by the engine:
//   awake      once, when the component first exists on an object active in the hierarchy
//   onEnable   after awake, and on every later activation
//   start      once, before its first update
//   update     every frame, then lateUpdate
//   onDisable  on deactivation, and before onDestroy when it was enabled
//   onDestroy  once, when the object or component is destroyed (only if awake ran)
// A type may also declare a plain `void attachedToObject()`: addComponent calls it once the
// component is on its object, before anything can wake it.
//
// The engine learns which of update/lateUpdate a type overrides when the component is
// added, and keeps only those in its per-frame lists. Overrides must therefore be public.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component_fields.h"
#include "platform/base/object.h"
#include "platform/engine/routine.h"

namespace vexo {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    // Awake on an object active in the hierarchy and not destroyed, enabled or not: what the
    // engine's registries of a type hold, as the scene-wide look-ups find it.
    bool isAwakeAndActive() const;
    // When the component woke, counted over the engine's whole run; 0 before. The
    // registries of a type keep this order, so ties among neighbours settle the same way
    // in every replay.
    uint64_t wakeOrder() const { return m_wakeOrder; }
    // The slot of the class it was made as (see component_types.h).
    static constexpr size_t kNoClassSlot = SIZE_MAX;
    size_t classSlot() const { return m_classSlot; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // --- methods by name: timed calls and messages -----------------------------------
    // Makes a method callable by name; invoke, invokeRepeating and sendMessage use it.
    void expose(std::string name, std::function<void()> method);
    template <class T>
    void expose(std::string name, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        expose(std::move(name), [self, method] { (self->*method)(); });
    }
    // Calls an exposed method now; false when this component has none by that name.
    bool callMethod(std::string_view name);

    // Timed calls on game time. The name is resolved when the call is scheduled.
    void invoke(std::string_view name, float delay);
    void invokeRepeating(std::string_view name, float delay, float period);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // --- routines ---------------------------------------------------------------------
    // Runs the routine at once up to its first wait. Routines stop when the object is
    // deactivated or destroyed, or when stopped by name.
    void startRoutine(Routine routine);
    void startRoutine(std::string name, Routine routine);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // --- fields by name: what the driver reads, sets and waits on ------------------------
    // See component_fields.h. A second declaration of a name replaces the first.
    using Access = FieldAccess;
    template <FieldMember T, FieldAccessTag A = FieldAccess::ReadWriteTag>
    void field(std::string name, T& member, A = {}) {
        constexpr bool writable = std::same_as<A, FieldAccess::ReadWriteTag>;
        declareField(field_detail::memberField<T, writable>(std::move(name), member, *this));
    }
    // A computed value, read only; with a setter taking the same type, settable.
    template <std::invocable Get>
        requires FieldMember<std::invoke_result_t<Get>>
    void field(std::string name, Get get) {
        declareField(field_detail::computedField(std::move(name), std::move(get)));
    }
    template <std::invocable Get, class Set>
        requires FieldMember<std::invoke_result_t<Get>> && std::invocable<Set, std::invoke_result_t<Get>>
    void field(std::string name, Get get, Set set) {
        declareField(field_detail::computedField(std::move(name), std::move(get), std::move(set), *this));
    }
    const Field* findField(std::string_view name) const;
    const std::vector<Field>& fields() const { return m_fields; }
    // The C++ class name, without namespaces or template arguments ("Slider").
    std::string typeName() const;

    // --- engine bookkeeping -----------------------------------------------------------
    struct ExposedMethod {
        std::string name;
        std::function<void()> call;
        uint32_t pending = 0;    // scheduled calls not yet fired or cancelled
        uint32_t generation = 0; // bumped by cancelInvoke: older scheduled calls are void
    };
    ExposedMethod* findMethod(std::string_view name) const;

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineRunner;

    GameObject* m_gameObject = nullptr;
    std::vector<std::unique_ptr<ExposedMethod>> m_methods;

    void declareField(Field field);
    std::vector<Field> m_fields;

    // Where the component is in the documented order; only the engine moves it, and debug
    // builds assert each move.
    enum class Lifecycle : uint8_t {
        New,       // no hook has run
        Awake,     // awake ran; disabled, never started
        Enabled,   // onEnable ran; start is queued
        Running,   // started and enabled: in the frame lists
        Paused,    // started, then disabled
        Destroyed, // onDestroy ran (or the component died before it woke)
    };
    bool hasWoken() const { return m_lifecycle != Lifecycle::New && m_lifecycle != Lifecycle::Destroyed; }
    bool enableHookRan() const { return m_lifecycle == Lifecycle::Enabled || m_lifecycle == Lifecycle::Running; }

    bool m_enabled = true;
    Lifecycle m_lifecycle = Lifecycle::New;
    bool m_hasUpdate = false;
    bool m_hasLateUpdate = false;
    int m_updateIndex = -1;
    int m_lateUpdateIndex = -1;
    int m_routineCount = 0;
    size_t m_classSlot = kNoClassSlot;
    uint64_t m_wakeOrder = 0;
    uint64_t m_registryBits = 0; // bit r: listed in the engine's registry r
};

} // namespace vexo
