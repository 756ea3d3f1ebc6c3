// Every Image of every scene and template names a sprite of resources/content/sprites.json,
// so nothing draws as the magenta placeholder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/json/json_reader.h"
#include "platform/ui/image.h"
#include "scenes/game_scenes.h"
#include "support/lines.h"

namespace vexo {
namespace {

constexpr const char* kSpritesAsset = "content/sprites.json";

// A missing asset or a root without a "sprites" object gives an empty set instead of an error.
// Every Image that names a sprite would then be reported, so the first test checks the size of
// this set before it trusts the comparison.
std::set<std::string> spriteNames(const Resources& resources) {
    std::set<std::string> names;
    const auto text = resources.loadText(kSpritesAsset);
    if (!text)
        return names;
    const JsonParseResult parsed = parseJson(*text);
    const JsonObject* root = parsed.value().asObject();
    const JsonValue* sprites = root ? root->find("sprites") : nullptr;
    if (const JsonObject* entries = sprites ? sprites->asObject() : nullptr)
        for (const JsonMember& m : *entries)
            names.insert(m.key);
    return names;
}

// "where: path: sprite "id"" for each Image under `object` whose sprite is unknown.
void collectUnknown(const GameObject& object, const std::string& where, const std::set<std::string>& known,
                    std::vector<std::string>& out) {
    // An empty sprite name is passed over, since such an image refers to nothing in the table.
    for (const Image* image : object.getComponentsInChildren<Image>(true))
        if (!image->sprite.empty() && !known.count(image->sprite))
            out.push_back(where + ": " + image->gameObject().path() + ": sprite \"" + image->sprite + "\"");
}

// Gives one line for each finding, so an empty result means that all names resolved. Names in
// `extraUnknown` are struck from the table first, which lets a test prove that the search does
// report a sprite that is gone.
std::vector<std::string> unknownSprites(const std::set<std::string>& extraUnknown = {}) {
    std::vector<std::string> out;
    std::vector<std::string> scenes, templates;
    {
        // This engine serves only to list the names and ends with the block, before the engines
        // that build the scenes exist.
        Engine engine;
        registerGameScenes(engine);
        scenes = engine.sceneNames();
        templates = engine.templateNames();
    }
    for (const std::string& scene : scenes) {
        // Each scene gets its own engine, so objects that outlive a scene load cannot turn up in
        // the findings of the next scene.
        Engine engine;
        registerGameScenes(engine);
        std::set<std::string> known = spriteNames(engine.resources());
        for (const auto& name : extraUnknown)
            known.erase(name);
        engine.loadScene(scene);
        // loadScene() only queues the load; without this call there would be no roots to visit, as
        // no frame is stepped here.
        engine.applyPendingLoads();
        engine.forEachRoot([&](GameObject& root) { collectUnknown(root, "scene " + scene, known, out); });
        // Templates do not depend on the scene list, so they are built once, in the opening scene.
        // They come after the walk over the roots, which keeps their images from being reported as
        // the scene's.
        if (scene != kOpeningScene)
            continue;
        // The else belongs to the inner if: a template that yields no object is a finding too, not
        // a silent skip.
        for (const std::string& name : templates)
            if (GameObject* made = engine.instantiate(name))
                collectUnknown(*made, "template " + name, known, out);
            else
                out.push_back("template " + name + ": not built");
    }
    return out;
}

TEST(SpriteNames, EveryImageOfEverySceneAndTemplateIsInTheSpriteTable) {
    Engine engine;
    ASSERT_GT(spriteNames(engine.resources()).size(), 10u) << "no sprite table in the resources";
    const auto unknown = unknownSprites();
    EXPECT_TRUE(unknown.empty()) << test::joinLines(unknown);
}

TEST(SpriteNames, AnUnknownSpriteIsNamedWithItsSceneAndObject) {
    // Takes a sprite the opening scene and the templates use out of the table.
    const auto unknown = unknownSprites({"button"});
    ASSERT_FALSE(unknown.empty());
    EXPECT_NE(test::joinLines(unknown).find("template "), std::string::npos) << test::joinLines(unknown);
    EXPECT_NE(test::joinLines(unknown).find(": sprite \"button\""), std::string::npos) << test::joinLines(unknown);
}

} // namespace
} // namespace vexo
