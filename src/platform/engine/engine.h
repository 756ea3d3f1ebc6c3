#pragma once
// The Engine owns everything of one run: scenes and their objects, time, timed calls,
// routines, services and the class-wide state of the game. Nothing of a run outlives its
// Engine, so a new Engine is a fresh launch of the app.
//
// One frame, in this order:
//   input hooks -> service hooks -> pending starts -> updates -> due timed calls and
//   delayed destroys -> routines -> late updates -> tween hooks -> end of frame
//   (destroys, scene loads, end-of-frame hooks, the commit of stored preferences).
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/app_facts.h"
#include "platform/engine/component.h"
#include "platform/engine/component_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/game_time.h"
#include "platform/base/live_list.h"
#include "platform/base/log.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine_runner.h"
#include "platform/engine/scene.h"
#include "platform/engine/settings.h"
#include "platform/base/signal.h"
#include "platform/engine/timed_calls.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/type_slot.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"

namespace vexo {

class Prefs;

enum class FramePhase { Input, Services, Tweens, EndOfFrame };
inline constexpr size_t kFramePhaseCount = 4;

struct EngineOptions {
    std::unique_ptr<Prefs> prefs; // empty: a store in memory
    std::filesystem::path dataFolder;
    std::filesystem::path resourcesFolder = Resources::defaultFolder();
    std::filesystem::path resourcesOverlay;
    uint64_t seed = 0x5eed;
    RuntimePlatform platform = RuntimePlatform::Desktop;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running game, for code that has no object at hand: the newest live
    // engine (or the one being destroyed, while it tears down).
    static Engine& current();
    static Engine* currentOrNull();

    // --- frames and time ---------------------------------------------------------------
    void step(double realDeltaSeconds);
    const GameTime& time() const { return m_time; }
    void setTimeScale(float scale);
    bool inFrame() const { return m_inFrame; }

    // --- objects -----------------------------------------------------------------------
    // New objects go under `parent`, else into the scene being built, else the active scene.
    template <class TTransform = Transform>
    GameObject& createObject(std::string name, GameObject* parent = nullptr) {
        return adopt(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))),
                     std::make_unique<TTransform>(), detail::typeSlot<TTransform>(), parent);
    }
    void destroy(GameObject& object);
    void destroy(GameObject& object, float delay);
    void destroy(Component& component);
    void dontDestroyOnLoad(GameObject& object);

    // First active object, in hierarchy order over the loaded scenes, whose path ends
    // with `path` ("Play", "MainMenu/Play", or "/Canvas" for a root).
    GameObject* find(std::string_view path) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        forEachRoot([&](GameObject& root) {
            if (!found)
                found = root.getComponentInChildren<T>(includeInactive);
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachRoot([&](GameObject& root) {
            for (T* t : root.getComponentsInChildren<T>(includeInactive))
                out.push_back(t);
        });
        return out;
    }
    // Every awake component of type T on an active object (as findObjectsOfType finds them,
    // enabled or not), in the order they woke. The engine keeps a registry per type asked
    // for as components wake, activate, deactivate and die, so a walk costs what it finds,
    // not the scene; the first walk of a type builds its registry.
    template <class T>
    RegisteredOfType<T> registeredOfType() {
        return RegisteredOfType<T>(registryOf(detail::typeSlot<T>(), &TypeRegistry::isOf<T>), m_types);
    }
    // Where the version of T's registry is kept (what RegisteredOfType::version gives), for
    // a reader that checks it at every look; it lives as long as the engine.
    template <class T>
    const uint64_t& registryVersion() {
        return registryOf(detail::typeSlot<T>(), &TypeRegistry::isOf<T>).version;
    }
    ComponentTypes& componentTypes() { return m_types; }
    // A number no other engine of the process had: what a painter that outlives an engine
    // (a restart) keeps beside a registry's version to know it is still the same engine's.
    uint64_t runId() const { return m_runId; }
    // Every root of every loaded scene, the persistent scene last.
    void forEachRoot(const std::function<void(GameObject&)>& visit) const;
    // Moves on whenever what the look-ups above would find may have changed: an object or
    // component made, destroyed, activated, deactivated, enabled, disabled, renamed or
    // moved, or a field declared. Code that repeats a look-up every frame keeps its result
    // while this stays the same.
    uint64_t hierarchyVersion() const { return m_hierarchyVersion; }

    // --- scenes and templates ----------------------------------------------------------
    using SceneBuilder = std::function<void(Engine&)>;
    using TemplateBuilder = std::function<GameObject&(Engine&, GameObject* parent)>;

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // The registered names, sorted.
    std::vector<std::string> sceneNames() const;
    // Replaces every scene but the persistent one, at the end of the frame.
    void loadScene(std::string_view name);
    // Outside a frame, carries out the loads asked for at once (a launch builds its first
    // scene before the first frame).
    void applyPendingLoads();
    // Adds a scene at the end of the frame; the active scene stays.
    void loadSceneAdditive(std::string_view name);
    Scene& activeScene() const { return *m_activeScene; }
    bool setActiveScene(Scene& scene);
    Scene* sceneByName(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_scenes; }
    Scene& persistentScene() const { return *m_persistent; }

    void registerTemplate(std::string name, TemplateBuilder builder);
    bool hasTemplate(std::string_view name) const;
    std::vector<std::string> templateNames() const;
    // Builds the template under `parent` and wakes it; nullptr (and a log line) when unknown.
    GameObject* instantiate(std::string_view name, GameObject* parent = nullptr);

    // --- services ----------------------------------------------------------------------
    Log& log() { return m_log; }
    Prefs& prefs() { return *m_prefs; }
    Random& random() { return m_random; }
    WallClock& clock() { return m_clock; }
    AppFacts& app() { return m_app; }
    Resources& resources() { return m_resources; }
    Settings& settings() { return m_settings; }
    TimedCalls& timedCalls() { return m_timedCalls; }
    RoutineRunner& routines() { return m_routines; }

    // A service of the run, made on first use (with the engine if its constructor takes one)
    // and destroyed with the engine, after every object.
    template <class T>
    T& service() {
        return holderOf<T>(m_services);
    }
    template <class T>
    T* findService() const {
        HolderBase* holder = m_services.find(detail::typeSlot<T>());
        return holder ? static_cast<T*>(holder->get()) : nullptr;
    }
    // Class-wide state of a game type (`isCreated`, `_instance`, subscriber lists, ...),
    // empty in every new engine.
    template <class T>
    T& statics() {
        return holderOf<T>(m_statics);
    }

    // The hooks of a frame phase. A service keeps the ScopedConnection of its hook, so
    // the hook goes with the service.
    Signal<>& phase(FramePhase phase) { return m_phases[static_cast<size_t>(phase)]; }

    // Runs `build` with new objects gathered, then wakes them in creation order.
    void buildBatch(const std::function<void()>& build);

private:
    friend class GameObject;
    friend class Component;

    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void* get() = 0;
    };
    template <class T>
    struct Holder : HolderBase {
        template <class... A>
        explicit Holder(A&&... a) : value(std::forward<A>(a)...) {}
        void* get() override { return &value; }
        T value;
    };
    // Looked up every frame by game code, so by a type's slot number rather than a hash.
    struct Registry {
        std::vector<std::unique_ptr<HolderBase>> items; // destroyed newest first
        std::vector<size_t> bySlot;                     // item index + 1; 0 for none

        HolderBase* find(size_t slot) const {
            const size_t item = slot < bySlot.size() ? bySlot[slot] : 0;
            return item != 0 && item <= items.size() ? items[item - 1].get() : nullptr;
        }
    };
    template <class T>
    T& holderOf(Registry& registry) {
        const size_t slot = detail::typeSlot<T>();
        if (HolderBase* found = registry.find(slot))
            return *static_cast<T*>(found->get());
        std::unique_ptr<HolderBase> holder;
        if constexpr (std::is_constructible_v<T, Engine&>)
            holder = std::make_unique<Holder<T>>(*this);
        else
            holder = std::make_unique<Holder<T>>();
        T& value = *static_cast<T*>(holder->get());
        if (registry.bySlot.size() <= slot)
            registry.bySlot.resize(slot + 1, 0);
        registry.items.push_back(std::move(holder));
        registry.bySlot[slot] = registry.items.size();
        return value;
    }
    static void clearRegistry(Registry& registry);

    struct PendingLoad {
        std::string name;
        bool additive;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };

    GameObject& adopt(std::unique_ptr<GameObject> object, std::unique_ptr<Transform> transform, size_t transformSlot,
                      GameObject* parent);
    TypeRegistry& registryOf(size_t typeSlot, TypeRegistry::IsA isA);
    void listInRegistries(Component& c);
    void sweepRegistries();
    // A component left the active hierarchy or died: its registries drop it at the next sweep.
    void noteUnlisted(const Component& c);
    void loadSettingsFiles();
    void runPhase(FramePhase phase);
    void runStarts();
    template <class Call>
    static void runFrameList(std::vector<Component*>& list, bool& dirty, int Component::*index, Call call);
    void runUpdates();
    void runLateUpdates();
    void runDelayedDestroys();
    void endOfFrame();
    void processDestroys();
    void processSceneLoads();
    void destroyAllIn(Scene& scene);

    // Lifecycle, for GameObject and Component.
    void noteTouched(GameObject& object);
    void noteHierarchyChanged() { ++m_hierarchyVersion; }
    bool inBatch() const { return m_batchDepth > 0; }
    void wakeComponent(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    // onDestroy, once, if awake ran; after disableComponent.
    void finishComponent(Component& c);
    void propagateActivation(GameObject& object, bool active);
    void markDeadTree(GameObject& object);
    void markComponentDead(Component& c);
    void registerForFrames(Component& c);
    void unregisterFromFrames(Component& c);
    void runDestroyHooks(GameObject& object);
    void runDisableHooks(GameObject& object);

    LiveList<Engine>::Link m_live{*this}; // first made, last gone
    uint64_t m_runId;
    Log m_log;
    GameTime m_time;
    Random m_random;
    WallClock m_clock;
    AppFacts m_app;
    Resources m_resources;
    Settings m_settings;
    std::unique_ptr<Prefs> m_prefs;
    ComponentTypes m_types;
    TimedCalls m_timedCalls;
    RoutineRunner m_routines{m_time};
    Registry m_statics;
    Registry m_services;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistent;
    Scene* m_activeScene = nullptr;
    Scene* m_buildScene = nullptr;
    int m_nextSceneHandle = 1;
    std::unordered_map<std::string, SceneBuilder> m_sceneBuilders;
    std::unordered_map<std::string, TemplateBuilder> m_templates;
    std::vector<PendingLoad> m_pendingLoads;

    std::vector<Component*> m_updaters;
    std::vector<Component*> m_lateUpdaters;
    bool m_updatersDirty = false;
    bool m_lateUpdatersDirty = false;
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<Ref<Component>> m_startRoom;

    std::vector<std::unique_ptr<TypeRegistry>> m_typeRegistries;
    std::vector<size_t> m_registryBySlot; // registry index + 1; 0 for none
    bool m_registriesDirty = false;
    uint64_t m_wakeCount = 0;

    std::vector<GameObject*> m_destroyQueue;       // alive in memory until processed
    std::vector<Component*> m_componentDestroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroys;
    // Room kept for the lists of one round of destroys (see Borrowed in engine.cpp).
    std::vector<DelayedDestroy> m_dueRoom;
    std::vector<Component*> m_componentsRoom;
    std::vector<GameObject*> m_roundRoom;
    std::vector<std::unique_ptr<GameObject>> m_doomedRoom;

    int m_batchDepth = 0;
    std::vector<Ref<GameObject>> m_batchTouched;

    std::array<Signal<>, kFramePhaseCount> m_phases;
    bool m_inFrame = false;
    bool m_shuttingDown = false;
    uint64_t m_hierarchyVersion = 0;
};

} // namespace vexo
