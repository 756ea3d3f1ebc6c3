/*
 * Runs the game: it advances time, drives component hooks in lifecycle order, owns the scenes and
 * their object trees, and keeps sorted lists of components by type. Each step runs its phases in a
 * fixed order and leaves freeing and scene loads to endOfFrame, so pointers stay valid while hooks
 * run. Destroying therefore has two halves: destroy marks things dead and queues them, and
 * processDestroys later runs the hooks and releases the memory. Removals from the frame lists and
 * type registries are likewise only noted at first and swept afterwards.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/prefs/prefs.h"

namespace vexo {

namespace {
// Lends a kept vector's room to a list made for one call and takes it back, emptied, at
// the end, so that the call allocates only when the list outgrows every earlier one. A
// nested call finds the room lent out and makes its own.
template <class T>
class Borrowed {
public:
    explicit Borrowed(std::vector<T>& room) : m_room(room) { list.swap(m_room); }
    ~Borrowed() {
        list.clear();
        // The larger of the two buffers is kept, since a nested call may have handed back its own
        // room in the meantime.
        if (list.capacity() > m_room.capacity())
            list.swap(m_room);
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    std::vector<T> list;

private:
    std::vector<T>& m_room;
};

// A dead ancestor means that this object goes with that ancestor's subtree and must be neither
// hooked nor detached on its own.
bool hasQueuedAncestor(const GameObject& object) {
    for (const GameObject* p = object.parent(); p; p = p->parent())
        if (!p->isAlive())
            return true;
    return false;
}

GameObject* findActive(GameObject& object, std::string_view path) {
    // An inactive object hides its whole subtree. Otherwise the walk is depth first with the
    // parent before its children, so the first match in tree order wins.
    if (!object.isAlive() || !object.activeInHierarchy())
        return nullptr;
    if (object.pathEndsWith(path))
        return &object;
    for (const auto& child : object.children())
        if (GameObject* hit = findActive(*child, path))
            return hit;
    return nullptr;
}
} // namespace

namespace {
uint64_t nextRunId() {
    // Atomic, since engines may be made on different threads; counting starts at 1, so no run gets
    // 0 as its id.
    static std::atomic<uint64_t> next{1};
    return next++;
}
} // namespace

Engine::Engine(EngineOptions options)
    : m_runId(nextRunId()),
      m_random(options.seed),
      m_resources(options.resourcesFolder),
      m_prefs(options.prefs ? std::move(options.prefs) : Prefs::inMemory()) {
    m_app.platform = options.platform;
    m_app.dataFolder = options.dataFolder;
    if (!options.resourcesOverlay.empty())
        m_resources.setOverlay(options.resourcesOverlay);
    loadSettingsFiles();
    // Kept outside m_scenes, so a scene load, which destroys and clears that list, leaves its
    // objects alone.
    m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    m_scenes.push_back(std::make_unique<Scene>("Untitled", m_nextSceneHandle++));
    m_activeScene = m_scenes.back().get();
}

void Engine::loadSettingsFiles() {
    // Built-in settings first, then the overlay's, key by key.
    for (const auto& folder : {m_resources.builtInFolder(), m_resources.overlayFolder()}) {
        if (folder.empty())
            continue;
        if (auto text = Resources(folder).loadText("settings.json"))
            m_settings.mergeJson(*text, (folder / "settings.json").string());
    }
}

Engine::~Engine() {
    m_shuttingDown = true;
    // A newer engine may already run (a restart makes the new one first): the hooks of this
    // engine's objects still see this engine and write to its log.
    m_live.makeNewest();
    m_log.makeCurrent();
    // Objects first, with their hooks, while every service still exists.
    for (auto& scene : m_scenes)
        destroyAllIn(*scene);
    destroyAllIn(*m_persistent);
    // Called directly, as no further frame will come to empty the queues just filled.
    processDestroys();
    // A failure is logged by the store, which tries once more and counts what is lost when
    // it closes.
    static_cast<void>(m_prefs->save());
    clearRegistry(m_services);
    clearRegistry(m_statics);
}

void Engine::clearRegistry(Registry& registry) {
    // Popped one by one from the back, because vector::clear promises no order of destruction.
    while (!registry.items.empty())
        registry.items.pop_back();
    registry.bySlot.clear();
}

size_t detail::nextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Engine& Engine::current() {
    Engine* engine = LiveList<Engine>::newest();
    assert(engine && "no Engine is running");
    return *engine;
}

Engine* Engine::currentOrNull() { return LiveList<Engine>::newest(); }

// --- frames -------------------------------------------------------------------------------

void Engine::setTimeScale(float scale) { m_time.timeScale = scale < 0.0f ? 0.0f : scale; }

// One frame. The clock moves first, so all later phases see the same time; starts come before
// updates, so a component started in this frame also gets its first update in it. With a time
// scale of 2, a step of 0.5 s adds 0.5 to unscaledTime and 1.0 to time; with a scale of 0, game
// time stands still while unscaled time runs on.
void Engine::step(double realDeltaSeconds) {
    if (realDeltaSeconds < 0.0)
        realDeltaSeconds = 0.0;
    m_inFrame = true;
    m_prefs->beginFrame();

    m_time.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    m_time.deltaTime = static_cast<float>(realDeltaSeconds * m_time.timeScale);
    m_time.unscaledTime += realDeltaSeconds;
    m_time.time += realDeltaSeconds * m_time.timeScale;
    ++m_time.frameCount;

    runPhase(FramePhase::Input);
    runPhase(FramePhase::Services);
    runStarts();
    runUpdates();
    m_timedCalls.runDue(m_time.time);
    runDelayedDestroys();
    m_routines.tick();
    runLateUpdates();
    runPhase(FramePhase::Tweens);
    // Still inside the frame as far as m_inFrame tells, so a hook that calls applyPendingLoads
    // from here is turned away.
    endOfFrame();

    m_prefs->endFrame();
    m_log.flushIfDue();
    m_inFrame = false;
}

void Engine::runPhase(FramePhase phase) { m_phases[static_cast<size_t>(phase)].emit(); }

void Engine::runStarts() {
    // A start may enable further components; they start in this same pass.
    while (!m_pendingStarts.empty()) {
        // The batch borrows kept room, so that a start in a steady frame allocates nothing.
        Borrowed<Ref<Component>> borrowed(m_startRoom);
        std::vector<Ref<Component>>& batch = borrowed.list;
        // The swap also hands the kept room to m_pendingStarts, where components enabled by the
        // starts below collect for the next turn of the outer loop.
        batch.swap(m_pendingStarts);
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c)
                continue;
            // Disabled since it was queued, or queued twice by an enable, disable, enable.
            if (c->m_lifecycle != Component::Lifecycle::Enabled)
                continue;
            // Set before start() runs, so a component that disables itself there becomes Paused
            // and the check below keeps it out of the frame lists.
            c->m_lifecycle = Component::Lifecycle::Running;
            c->start();
            if (c->isAlive() && c->m_lifecycle == Component::Lifecycle::Running)
                registerForFrames(*c);
        }
    }
}

// Entries removed while the list runs are nulled, then swept; entries added wait a frame.
template <class Call>
void Engine::runFrameList(std::vector<Component*>& list, bool& dirty, int Component::*index, Call call) {
    // The count is fixed up front and the list is read by index, because a call may append to it
    // and so move its storage.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = list[i])
            call(*c);
    if (dirty) {
        // Sweeping shifts the entries, so the stored indices must follow: in [A, null, C], C moves
        // from 2 to 1, and a stale 2 would make unregisterFromFrames clear the wrong entry.
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->*index = static_cast<int>(i);
        dirty = false;
    }
}

void Engine::runUpdates() {
    runFrameList(m_updaters, m_updatersDirty, &Component::m_updateIndex, [](Component& c) { c.update(); });
}

void Engine::runLateUpdates() {
    runFrameList(m_lateUpdaters, m_lateUpdatersDirty, &Component::m_lateUpdateIndex, [](Component& c) { c.lateUpdate(); });
}

void Engine::registerForFrames(Component& c) {
    // An index of -1 means not listed; the test makes a repeated call harmless, for instance after
    // a start() that disabled and re-enabled its component.
    if (c.m_hasUpdate && c.m_updateIndex < 0) {
        c.m_updateIndex = static_cast<int>(m_updaters.size());
        m_updaters.push_back(&c);
    }
    if (c.m_hasLateUpdate && c.m_lateUpdateIndex < 0) {
        c.m_lateUpdateIndex = static_cast<int>(m_lateUpdaters.size());
        m_lateUpdaters.push_back(&c);
    }
}

void Engine::unregisterFromFrames(Component& c) {
    if (c.m_updateIndex >= 0) {
        // Nulled rather than erased, since this may happen while runFrameList walks the list, and
        // the other components' indices stay right.
        m_updaters[c.m_updateIndex] = nullptr;
        c.m_updateIndex = -1;
        m_updatersDirty = true;
    }
    if (c.m_lateUpdateIndex >= 0) {
        m_lateUpdaters[c.m_lateUpdateIndex] = nullptr;
        c.m_lateUpdateIndex = -1;
        m_lateUpdatersDirty = true;
    }
}

// --- lifecycle ----------------------------------------------------------------------------

void Engine::wakeComponent(Component& c) {
    if (!c.isAlive())
        return;
    if (c.m_lifecycle == Component::Lifecycle::New) {
        // The state and the registries change before awake() runs, so look-ups made inside the
        // hook already find this component, and a nested wake cannot run awake twice.
        c.m_lifecycle = Component::Lifecycle::Awake;
        c.m_wakeOrder = ++m_wakeCount;
        listInRegistries(c);
        c.awake();
    }
    // Everything is tested anew, because awake() may have destroyed, disabled or deactivated the
    // component, or already had it enabled through a nested call.
    if (c.isAlive() && c.m_enabled && !c.enableHookRan() && c.gameObject().activeInHierarchy())
        enableComponent(c);
}

void Engine::enableComponent(Component& c) {
    noteHierarchyChanged();
    using L = Component::Lifecycle;
    assert((c.m_lifecycle == L::Awake || c.m_lifecycle == L::Paused) && "onEnable runs after awake, once per activation");
    // A Paused component has had its start and returns straight to the frame lists; one that is
    // only Awake still owes its start and is queued for runStarts.
    if (c.m_lifecycle == L::Paused) {
        c.m_lifecycle = L::Running;
        registerForFrames(c);
    } else {
        c.m_lifecycle = L::Enabled;
        m_pendingStarts.emplace_back(c);
    }
    // Comes last, after the new state is in place, so that disabling from within onEnable is
    // matched by an onDisable.
    c.onEnable();
}

void Engine::disableComponent(Component& c) {
    noteHierarchyChanged();
    // Keeps onDisable paired with onEnable: a component never enabled, or already disabled, gets
    // no hook. The destroy path relies on this when it calls here for every component of a tree.
    if (!c.enableHookRan())
        return;
    // Paused remembers that start ran; falling back to Awake means it is still owed. An entry left
    // in the start queue is skipped by the state check in runStarts.
    c.m_lifecycle = c.m_lifecycle == Component::Lifecycle::Running ? Component::Lifecycle::Paused : Component::Lifecycle::Awake;
    unregisterFromFrames(c);
    c.onDisable();
}

void Engine::finishComponent(Component& c) {
    // Read before the state changes, since hasWoken() is false for Destroyed. A component that
    // never woke goes without onDestroy.
    const bool woke = c.hasWoken();
    assert(!c.enableHookRan() && "onDisable runs before onDestroy");
    c.m_lifecycle = Component::Lifecycle::Destroyed;
    if (woke)
        c.onDestroy();
}

// Applies a change of activation to an object, its components, then its children. The loops go by
// index because hooks may add components or children while they run.
void Engine::propagateActivation(GameObject& object, bool active) {
    noteHierarchyChanged();
    object.m_activeInHierarchy = active;
    auto& components = object.m_components;
    for (size_t i = 0; i < components.size(); ++i) {
        // A hook may flip the object again; the later call carries on from there.
        if (object.m_activeInHierarchy != active || !object.isAlive())
            return;
        Component& c = *components[i];
        if (active) {
            if (c.m_lifecycle == Component::Lifecycle::New && inBatch())
                continue; // the batch wakes it in creation order
            // This serves a component that woke earlier and now returns. For a new one it does
            // nothing, as it has not woken; wakeComponent lists it itself.
            listInRegistries(c);
            wakeComponent(c);
        } else {
            // The object already counts as inactive here, so the next sweep drops the component
            // from the registries.
            noteUnlisted(c);
            disableComponent(c);
            m_routines.stopAll(c);
        }
    }
    for (size_t i = 0; i < object.m_children.size(); ++i) {
        GameObject& child = *object.m_children[i];
        // A child switched off by itself stays off when its parent comes on, and one already in
        // the wanted state is passed over with its subtree.
        if (child.m_activeSelf && child.m_activeInHierarchy != active && child.isAlive())
            propagateActivation(child, active);
    }
}

void Engine::noteTouched(GameObject& object) { m_batchTouched.emplace_back(object); }

void Engine::buildBatch(const std::function<void()>& build) {
    // Batches nest: only the outermost call goes on to wake anything, so a template instantiated
    // inside a scene builder wakes with the rest of the scene.
    ++m_batchDepth;
    build();
    if (--m_batchDepth > 0)
        return;
    std::vector<Ref<GameObject>> touched;
    // Taken out first, because the depth is back at 0 and a hook below may run a batch of its own,
    // which fills m_batchTouched anew.
    touched.swap(m_batchTouched);
    for (auto& ref : touched) {
        GameObject* object = ref.get();
        if (!object || !object->activeInHierarchy())
            continue;
        // Activity is tested before each component, as the awake of one may deactivate the object
        // and the rest must then stay asleep.
        for (size_t i = 0; i < object->m_components.size() && object->activeInHierarchy(); ++i)
            wakeComponent(*object->m_components[i]);
    }
}

// --- objects ------------------------------------------------------------------------------

GameObject& Engine::adopt(std::unique_ptr<GameObject> object, std::unique_ptr<Transform> transform, size_t transformSlot,
                          GameObject* parent) {
    noteHierarchyChanged();
    GameObject& ref = *object;
    // The raw pointer is taken before ownership moves into the component list; the transform
    // itself stays at the same address.
    ref.m_transform = transform.get();
    ref.attach(std::move(transform), transformSlot, false, false);
    // A dead parent is treated as none, so the new object becomes a scene root instead of joining
    // a tree about to be freed.
    if (parent && parent->isAlive()) {
        ref.m_parent = parent;
        ref.m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(object));
    } else {
        // While a scene is being built its roots land in that scene, even when an additive load
        // leaves another one active.
        Scene* scene = m_buildScene ? m_buildScene : m_activeScene;
        ref.m_scene = scene;
        scene->m_roots.push_back(std::move(object));
    }
    if (inBatch())
        noteTouched(ref);
    return ref;
}

void Engine::markComponentDead(Component& c) {
    if (!c.isAlive())
        return;
    noteHierarchyChanged();
    // Ends liveness without running hooks. The lifecycle state is left as it is, because
    // processDestroys reads from it which hooks are still owed.
    c.markDead();
    noteUnlisted(c);
    unregisterFromFrames(c);
    m_routines.stopAll(c);
}

void Engine::markDeadTree(GameObject& object) {
    noteHierarchyChanged();
    object.markDead();
    for (auto& c : object.m_components)
        markComponentDead(*c);
    for (auto& child : object.m_children)
        if (child->isAlive())
            markDeadTree(*child);
}

void Engine::destroy(GameObject& object) {
    // Tests the queue flag, not liveness: a child already dead through its parent may still be
    // queued itself, and hasQueuedAncestor later leaves it to the parent.
    if (object.m_destroyQueued)
        return;
    object.m_destroyQueued = true;
    // Liveness ends now; the hooks run and the memory goes at the end of the frame.
    m_destroyQueue.push_back(&object);
    markDeadTree(object);
}

void Engine::destroy(GameObject& object, float delay) {
    if (delay <= 0.0f) {
        destroy(object);
        return;
    }
    // Counted on game time, so a time scale of 0 holds the destruction back.
    m_delayedDestroys.push_back({Ref<GameObject>(object), m_time.time + delay});
}

void Engine::destroy(Component& component) {
    if (!component.isAlive())
        return;
    // The object holds a raw pointer to its transform, set in adopt, which would dangle if the
    // component were freed alone.
    if (&component == &component.gameObject().transform()) {
        Debug::logWarning("Destroying the Transform of \"" + component.gameObject().name() + "\" is not allowed");
        return;
    }
    markComponentDead(component);
    m_componentDestroyQueue.push_back(&component);
}

void Engine::runDelayedDestroys() {
    if (m_delayedDestroys.empty())
        return;
    Borrowed<DelayedDestroy> borrowed(m_dueRoom);
    auto& due = borrowed.list;
    std::erase_if(m_delayedDestroys, [&](DelayedDestroy& d) {
        if (!d.object)
            return true;
        // The slack lets an entry whose time is a hair ahead of the clock go in this frame rather
        // than the next.
        if (d.due > m_time.time + kTimeSlack)
            return false;
        due.push_back(std::move(d));
        return true;
    });
    // Looked up once more through the Ref, since an earlier entry of this list may have destroyed
    // the object, for example as part of its parent's tree.
    for (auto& d : due)
        if (GameObject* object = d.object.get())
            destroy(*object);
}

void Engine::runDisableHooks(GameObject& object) {
    // The whole tree gets its onDisable calls before runDestroyHooks begins, which finishComponent
    // asserts.
    for (auto& c : object.m_components)
        disableComponent(*c);
    for (auto& child : object.m_children)
        runDisableHooks(*child);
}

void Engine::runDestroyHooks(GameObject& object) {
    for (auto& c : object.m_components)
        if (c->m_lifecycle != Component::Lifecycle::Destroyed) // once only
            finishComponent(*c);
    for (auto& child : object.m_children)
        runDestroyHooks(*child);
}

void Engine::processDestroys() {
    // Hooks may destroy more; every object of the round gets its hooks before any goes.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        Borrowed<Component*> goingComponents(m_componentsRoom);
        auto& components = goingComponents.list;
        components.swap(m_componentDestroyQueue);
        for (Component* c : components) {
            // Its hooks run with those of the whole object further down, and its memory goes with
            // the object.
            if (c->gameObject().m_destroyQueued)
                continue; // goes with its object
            disableComponent(*c);
            if (c->m_lifecycle != Component::Lifecycle::Destroyed)
                finishComponent(*c);
        }
        // The hooks are done: no registry may still point at what goes now.
        sweepRegistries();
        for (Component* c : components) {
            // Tested again because a hook above may have queued the object. The component then
            // stays in its list, and its Destroyed state keeps onDestroy from running twice.
            if (c->gameObject().m_destroyQueued)
                continue;
            auto& list = c->gameObject().m_components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }

        Borrowed<GameObject*> goingObjects(m_roundRoom);
        auto& round = goingObjects.list;
        // Counts the objects of the round already hooked. If A's onDestroy destroys B, the round
        // grows from [A] to [A, B] and the next pass starts at index 1, so A is not hooked again.
        size_t hooked = 0;
        while (!m_destroyQueue.empty()) {
            round.insert(round.end(), m_destroyQueue.begin(), m_destroyQueue.end());
            m_destroyQueue.clear();
            for (; hooked < round.size(); ++hooked) {
                GameObject* object = round[hooked];
                if (hasQueuedAncestor(*object))
                    continue;
                runDisableHooks(*object);
                runDestroyHooks(*object);
            }
        }
        // Must come before anything is freed, since the sweep reads each listed component to
        // decide whether it stays.
        sweepRegistries();
        // Detach the tops of the round; each takes its subtree with it.
        Borrowed<std::unique_ptr<GameObject>> detached(m_doomedRoom);
        auto& doomed = detached.list;
        for (GameObject* object : round) {
            if (hasQueuedAncestor(*object))
                continue;
            auto& siblings = object->m_parent ? object->m_parent->m_children : object->m_scene->m_roots;
            auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
            if (it != siblings.end()) {
                // Parked rather than freed, because hasQueuedAncestor still follows parent
                // pointers of later objects in the round.
                doomed.push_back(std::move(*it));
                siblings.erase(it);
            }
        }
        // Frees the whole round at once, now that no entry needs to be read any more.
        doomed.clear();
    }
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    // The whole tree moves with its root, so calling this on a child also keeps its parents and
    // siblings across loads.
    GameObject* root = object.root();
    Scene* from = root->m_scene;
    if (!from || from == m_persistent.get())
        return;
    auto& roots = from->m_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    if (it == roots.end())
        return;
    noteHierarchyChanged();
    root->m_scene = m_persistent.get();
    m_persistent->m_roots.push_back(std::move(*it));
    roots.erase(it);
}

void Engine::forEachRoot(const std::function<void(GameObject&)>& visit) const {
    auto walk = [&](const Scene& scene) {
        // By index, so that a visit which adds a root does not break the walk.
        for (size_t i = 0; i < scene.m_roots.size(); ++i)
            if (scene.m_roots[i]->isAlive())
                visit(*scene.m_roots[i]);
    };
    for (const auto& scene : m_scenes)
        walk(*scene);
    // Visited last, so find() prefers a match in a loaded scene to one among the persistent
    // objects.
    walk(*m_persistent);
}

GameObject* Engine::find(std::string_view path) const {
    if (path.empty())
        return nullptr;
    GameObject* found = nullptr;
    forEachRoot([&](GameObject& root) {
        // The walk cannot be stopped early; the test keeps the first match and skips the search in
        // later roots.
        if (!found)
            found = findActive(root, path);
    });
    return found;
}

// --- scenes -------------------------------------------------------------------------------

void Engine::registerScene(std::string name, SceneBuilder builder) { m_sceneBuilders[std::move(name)] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return m_sceneBuilders.count(std::string(name)) > 0; }

namespace {
template <class Map>
std::vector<std::string> sortedKeys(const Map& map) {
    std::vector<std::string> names;
    for (const auto& entry : map)
        names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

std::vector<std::string> Engine::sceneNames() const { return sortedKeys(m_sceneBuilders); }

// Only queued: the load happens at the end of the frame, or in applyPendingLoads between frames,
// so the caller's own objects survive the call.
void Engine::loadScene(std::string_view name) { m_pendingLoads.push_back({std::string(name), false}); }

void Engine::applyPendingLoads() {
    if (m_inFrame) {
        Debug::logWarning("applyPendingLoads inside a frame: the loads wait for the end of the frame");
        return;
    }
    processSceneLoads();
    processDestroys();
}

void Engine::loadSceneAdditive(std::string_view name) { m_pendingLoads.push_back({std::string(name), true}); }

bool Engine::setActiveScene(Scene& scene) {
    // Accepts only scenes in the loaded list, so the persistent scene is refused with false.
    for (auto& s : m_scenes)
        if (s.get() == &scene) {
            m_activeScene = &scene;
            return true;
        }
    return false;
}

Scene* Engine::sceneByName(std::string_view name) const {
    for (auto& s : m_scenes)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

void Engine::destroyAllIn(Scene& scene) {
    // destroy only queues, so the list of roots does not change under this loop.
    for (auto& root : scene.m_roots)
        destroy(*root);
}

void Engine::processSceneLoads() {
    // Loads asked for by the scenes built here wait for the next frame.
    std::vector<PendingLoad> loads;
    loads.swap(m_pendingLoads);
    for (auto& load : loads) {
        auto it = m_sceneBuilders.find(load.name);
        if (it == m_sceneBuilders.end()) {
            Debug::logError("Scene \"" + load.name + "\" couldn't be loaded: no scene of that name is registered");
            continue;
        }
        if (!load.additive) {
            for (auto& scene : m_scenes)
                destroyAllIn(*scene);
            // Must finish before the scenes are cleared, because detaching a root goes through its
            // scene's list.
            processDestroys();
            m_scenes.clear();
        }
        m_scenes.push_back(std::make_unique<Scene>(load.name, m_nextSceneHandle++));
        Scene* scene = m_scenes.back().get();
        if (!load.additive)
            m_activeScene = scene;
        // Copied, since the builder may register a scene under its own name, which would replace
        // the function while it runs.
        SceneBuilder builder = it->second;
        Scene* previousBuild = m_buildScene;
        m_buildScene = scene;
        buildBatch([&] { builder(*this); });
        m_buildScene = previousBuild;
    }
    // A scene load stalls anyway: the store's log is folded in here rather than in a frame.
    if (!loads.empty())
        m_prefs->checkpointIfBehind();
}

void Engine::registerTemplate(std::string name, TemplateBuilder builder) { m_templates[std::move(name)] = std::move(builder); }

bool Engine::hasTemplate(std::string_view name) const { return m_templates.count(std::string(name)) > 0; }

std::vector<std::string> Engine::templateNames() const { return sortedKeys(m_templates); }

GameObject* Engine::instantiate(std::string_view name, GameObject* parent) {
    auto it = m_templates.find(std::string(name));
    if (it == m_templates.end()) {
        Debug::logError("instantiate: no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Copied for the same reason as a scene's builder: registering this name again during the
    // build must not destroy the running function.
    TemplateBuilder builder = it->second;
    GameObject* made = nullptr;
    buildBatch([&] { made = &builder(*this, parent); });
    // The batch has woken the object by now unless an outer batch is still open, and a hook may
    // have destroyed it; the caller then gets nullptr.
    return made && made->isAlive() ? made : nullptr;
}

void Engine::endOfFrame() {
    // Runs before the loads to finish this frame's destroys, and again after them for objects that
    // the new scenes' builders or hooks destroyed.
    processDestroys();
    processSceneLoads();
    processDestroys();
    // Catches components that were only deactivated: with both destroy queues empty,
    // processDestroys does not sweep.
    sweepRegistries();
    runPhase(FramePhase::EndOfFrame);
}

// --- registries by type -------------------------------------------------------------------

namespace {
// One bit of a component's m_registryBits for each registry; those from index 64 on have none and
// fall back on searching the list.
constexpr size_t kRegistryBits = 64;

bool byWakeOrder(const Component* a, const Component* b) { return a->wakeOrder() < b->wakeOrder(); }

template <class Visit>
void forEachComponentIn(GameObject& object, Visit& visit) {
    for (const auto& c : object.components())
        visit(*c);
    for (const auto& child : object.children())
        forEachComponentIn(*child, visit);
}

bool listedIn(const Component& c, const std::vector<Component*>& items, size_t index, uint64_t bits) {
    if (index < kRegistryBits)
        return (bits >> index) & 1u;
    return std::find(items.begin(), items.end(), &c) != items.end();
}
} // namespace

TypeRegistry& Engine::registryOf(size_t typeSlot, TypeRegistry::IsA isA) {
    // The slot table holds the index plus one, so 0 can mean that no registry exists yet: the
    // third registry, at index 2, is stored as 3.
    if (typeSlot < m_registryBySlot.size() && m_registryBySlot[typeSlot] != 0)
        return *m_typeRegistries[m_registryBySlot[typeSlot] - 1];
    // First asked for: gathered once from the scenes, then kept.
    auto registry = std::make_unique<TypeRegistry>();
    registry->typeSlot = typeSlot;
    registry->isA = isA;
    const size_t index = m_typeRegistries.size();
    auto gather = [&](Component& c) {
        if (c.isAwakeAndActive() && isA(m_types, c)) {
            registry->items.push_back(&c);
            if (index < kRegistryBits)
                c.m_registryBits |= uint64_t{1} << index;
        }
    };
    forEachRoot([&](GameObject& root) { forEachComponentIn(root, gather); });
    // The walk gathers in tree order, whereas the list must be in wake order for the binary search
    // in listInRegistries.
    std::stable_sort(registry->items.begin(), registry->items.end(), byWakeOrder);
    if (m_registryBySlot.size() <= typeSlot)
        m_registryBySlot.resize(typeSlot + 1, 0);
    m_typeRegistries.push_back(std::move(registry));
    m_registryBySlot[typeSlot] = m_typeRegistries.size();
    return *m_typeRegistries.back();
}

void Engine::listInRegistries(Component& c) {
    if (!c.isAwakeAndActive())
        return;
    for (size_t r = 0; r < m_typeRegistries.size(); ++r) {
        TypeRegistry& registry = *m_typeRegistries[r];
        if (!registry.isA(m_types, c))
            continue;
        // Raised even for a component still listed, because its return changes what a look-up
        // should find.
        ++registry.version;
        // Still listed when it left and came back before a sweep: it keeps its place.
        if (listedIn(c, registry.items, r, c.m_registryBits))
            continue;
        auto& items = registry.items;
        // A component waking for the first time has the highest order so far and is appended. One
        // returning with order 5 to a list of 3, 7 and 9 is inserted between 3 and 7.
        if (items.empty() || items.back()->wakeOrder() < c.wakeOrder())
            items.push_back(&c);
        else // back after a sweep: to the place its wake gave it
            items.insert(std::upper_bound(items.begin(), items.end(), &c, byWakeOrder), &c);
        if (r < kRegistryBits)
            c.m_registryBits |= uint64_t{1} << r;
    }
}

void Engine::noteUnlisted(const Component& c) {
    // Empty bits prove that the component is listed nowhere only while there are no more than 64
    // registries.
    if (c.m_registryBits == 0 && m_typeRegistries.size() <= kRegistryBits)
        return;
    m_registriesDirty = true;
    // The entries stay in place until the sweep. Registries without a bit have their version
    // raised without checking membership, which costs no search.
    for (size_t r = 0; r < m_typeRegistries.size(); ++r)
        if (r >= kRegistryBits || ((c.m_registryBits >> r) & 1u))
            ++m_typeRegistries[r]->version;
}

void Engine::sweepRegistries() {
    if (!m_registriesDirty)
        return;
    m_registriesDirty = false;
    for (size_t r = 0; r < m_typeRegistries.size(); ++r)
        std::erase_if(m_typeRegistries[r]->items, [r](Component* c) {
            // A component that left and came back before the sweep passes this test and keeps its
            // place.
            if (c->isAwakeAndActive())
                return false;
            // Cleared together with the entry; a bit left set would make listInRegistries take the
            // component for listed and not add it again.
            if (r < kRegistryBits)
                c->m_registryBits &= ~(uint64_t{1} << r);
            return true;
        });
}

} // namespace vexo
