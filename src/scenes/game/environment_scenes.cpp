/*
 * Builds the four stage environments from one routine, each described by a small constant record
 * of sprite names, sizes and spacing. For a scene it lays tiles of backdrop and ground, then rows
 * of props behind and in front of the strip, then the crates, and last adds the persistent
 * managers. All scenery hangs under one root object named after the look.
 */
#include "scenes/game/environment_scenes.h"

#include <string>

#include "platform/combat/world_sprite.h"
#include "platform/engine/engine.h"
#include "scenes/common/persistent_managers.h"

namespace vexo {

namespace {

// The strip the waves use runs from x 0 to 64; the scenery reaches past both ends so the
// camera never sees its edge.
constexpr float kFrom = -16.0f;
constexpr float kTo = 80.0f;
// From kFrom to kTo is 96 units, exactly six tiles. Keep the length a whole multiple of this, or
// the last tile reaches past kTo.
constexpr float kTile = 16.0f;
// The two biases give backdrop and ground layers of their own, apart from the props, which keep a
// bias of 0.
constexpr float kBackdropBias = 100.0f;
constexpr float kGroundBias = 50.0f;

// tallEvery is the loop step for the tall props and must be above zero, or that loop never ends.
struct Look {
    const char* name;
    const char* tallProp;  // behind the strip
    const char* smallProp; // in front of it
    float tallEvery;
    Vec2 tallSize;
    Vec2 smallSize;
};

void sprite(Engine& e, GameObject& parent, const std::string& name, const std::string& id, Vec3 at, Vec2 size,
            float bias = 0.0f) {
    GameObject& o = e.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& s = o.addComponent<WorldSprite>();
    s.spriteId = id;
    s.size = size;
    s.depthBias = bias;
}

// The look's name goes into both the root's name and the sprite folder, so "swamp" reads its
// ground from "fight/env-swamp/ground".
void buildEnvironment(Engine& e, const Look& look) {
    GameObject& root = e.createObject(std::string("Environment_") + look.name);
    const std::string prefix = std::string("fight/env-") + look.name + "/";
    int i = 0;
    for (float x = kFrom; x < kTo; x += kTile, ++i) {
        sprite(e, root, "Backdrop" + std::to_string(i), prefix + "backdrop", {x + kTile / 2, 0.0f, 3.0f}, {kTile, 8.0f},
               kBackdropBias);
        sprite(e, root, "Ground" + std::to_string(i), prefix + "ground", {x + kTile / 2, 0.0f, -1.6f}, {kTile, 2.9f},
               kGroundBias);
    }
    i = 0;
    // Starts 3 units in and steps by the look's spacing: the swamp's 5.5 gives 17 trees, from x
    // -13 to 75.
    for (float x = kFrom + 3.0f; x < kTo; x += look.tallEvery, ++i)
        sprite(e, root, "Prop" + std::to_string(i), prefix + look.tallProp, {x, 0.0f, 3.2f}, look.tallSize);
    i = 0;
    for (float x = kFrom + 7.0f; x < kTo; x += 11.0f, ++i)
        sprite(e, root, "Front" + std::to_string(i), prefix + look.smallProp, {x, 0.0f, -0.5f}, look.smallSize);
    // Crates stand where each wave is fought, off the line the enemies walk in on.
    const float crates[][2] = {{6.5f, 2.4f}, {9.0f, 0.3f}, {22.0f, 2.3f}, {38.0f, 0.4f}, {41.0f, 2.5f}, {55.0f, 2.2f}};
    i = 0;
    for (const auto& c : crates) {
        // A null result just skips that crate. The counter rises only for crates that were made,
        // so their names stay without gaps.
        GameObject* crate = e.instantiate("Crate", &root);
        if (crate) {
            crate->setName("Crate" + std::to_string(++i));
            crate->transform().setLocalPosition({c[0], 0.0f, c[1]});
        }
    }
    addPersistentManagers(e);
}

constexpr Look kSwamp{"swamp", "tree", "reeds", 5.5f, {3.2f, 5.0f}, {1.6f, 1.0f}};
constexpr Look kNinja{"ninja", "lantern", "stone", 7.0f, {1.2f, 3.2f}, {1.2f, 0.7f}};
constexpr Look kHarbour{"harbour", "lamp", "bollard", 8.0f, {1.2f, 3.8f}, {1.2f, 0.9f}};
constexpr Look kRidge{"ridge", "pine", "barrels", 6.0f, {2.2f, 4.2f}, {1.5f, 0.9f}};

} // namespace

void registerEnvironmentScenes(Engine& engine) {
    engine.registerScene(kSwampScene, [](Engine& e) { buildEnvironment(e, kSwamp); });
    engine.registerScene(kNinjaScene, [](Engine& e) { buildEnvironment(e, kNinja); });
    engine.registerScene(kHarbourScene, [](Engine& e) { buildEnvironment(e, kHarbour); });
    engine.registerScene(kRidgeScene, [](Engine& e) { buildEnvironment(e, kRidge); });
}

} // namespace vexo
