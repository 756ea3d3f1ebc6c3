/*
 * Exercises the engine as the owner of scenes, templates, look-ups, class-wide state and services.
 * Scenes and templates are registered as builder functions under a name; a load is queued until
 * the end of a frame, whereas instantiate builds and wakes its objects before it returns. The
 * tests check which objects exist, which scene holds them and what their Recorders wrote. The last
 * two cover what belongs to one engine and ends with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::Journal;
using test::Recorder;
using test::runFrames;

TEST(EngineScenes, SingleLoadReplacesSceneObjectsAndKeepsPersistentOnes) {
    Journal j;
    Engine engine;
    engine.registerScene("One", [&](Engine& e) {
        GameObject& keep = e.createObject("Keeper");
        keep.addComponent<Recorder>(j, "Keeper").recordUpdates = false;
        e.dontDestroyOnLoad(keep);
        e.createObject("Scenery").addComponent<Recorder>(j, "Scenery").recordUpdates = false;
    });
    engine.registerScene("Two", [&](Engine& e) { e.createObject("Fresh"); });
    engine.loadScene("One");
    // The first frame ends with the load and the second starts the new objects, so clearing the
    // journal afterwards leaves nothing of scene One pending.
    runFrames(engine, 2);
    j.clear();
    engine.loadScene("Two");
    EXPECT_NE(engine.find("Scenery"), nullptr) << "the load waits for the end of the frame";
    runFrames(engine, 1);
    // Keeper writes nothing at all: a kept object is not even disabled and enabled again by the
    // load.
    EXPECT_EQ(j, Journal({"Scenery.onDisable", "Scenery.onDestroy"}));
    EXPECT_EQ(engine.activeScene().name(), "Two");
    EXPECT_NE(engine.find("Keeper"), nullptr);
    EXPECT_NE(engine.find("Fresh"), nullptr);
    EXPECT_EQ(engine.find("Scenery"), nullptr);
}

TEST(EngineScenes, AdditiveLoadKeepsTheActiveScene) {
    Engine engine;
    engine.registerScene("Game", [](Engine& e) { e.createObject("Controller"); });
    engine.registerScene("Stage_Swamp", [](Engine& e) { e.createObject("Swamp"); });
    engine.loadScene("Game");
    runFrames(engine, 1);
    engine.loadSceneAdditive("Stage_Swamp");
    runFrames(engine, 1);
    EXPECT_EQ(engine.activeScene().name(), "Game");
    // An ASSERT, because the lines below dereference this scene.
    ASSERT_NE(engine.sceneByName("Stage_Swamp"), nullptr);
    EXPECT_EQ(engine.find("Swamp")->scene(), engine.sceneByName("Stage_Swamp"));
    EXPECT_TRUE(engine.setActiveScene(*engine.sceneByName("Stage_Swamp")));
    // The active scene decides where a new object without a parent is placed.
    EXPECT_EQ(engine.createObject("New").scene()->name(), "Stage_Swamp");
}

TEST(EngineScenes, UnknownSceneOrTemplateIsALogLineNotACrash) {
    Engine engine;
    // Empties the log first, so the count of two below covers just the failed load and the failed
    // instantiate.
    engine.log().takeLines();
    engine.loadScene("Nowhere");
    runFrames(engine, 1);
    EXPECT_EQ(engine.instantiate("Nothing"), nullptr);
    const auto lines = engine.log().takeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Nowhere"), std::string::npos);
    EXPECT_NE(lines[1].find("Nothing"), std::string::npos);
    // A failed load leaves the scene the engine began with in place.
    EXPECT_EQ(engine.activeScene().name(), "Untitled");
}

TEST(EngineScenes, TemplatesAreBuiltWholeThenWoken) {
    Journal j;
    Engine engine;
    engine.registerTemplate("Popup", [&](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& root = e.createObject("Popup", parent);
        root.addComponent<Recorder>(j, "Root").recordUpdates = false;
        GameObject& text = e.createObject("Text", &root);
        text.addComponent<Recorder>(j, "Text").recordUpdates = false;
        // Comes first in the journal, as nothing in the template wakes until the builder has
        // returned; then the root wakes before its child.
        j.push_back("built");
        return root;
    });
    GameObject& canvas = engine.createObject("Canvas");
    GameObject* popup = engine.instantiate("Popup", &canvas);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), &canvas);
    EXPECT_EQ(j, Journal({"built", "Root.awake", "Root.onEnable", "Text.awake", "Text.onEnable"}));
    EXPECT_EQ(engine.find("Canvas/Popup/Text"), popup->findChild("Text"));
}

TEST(EngineScenes, FindByPathAndTypeSeeOnlyActiveObjectsUnlessAsked) {
    Journal j;
    Engine engine;
    GameObject& canvas = engine.createObject("Canvas");
    GameObject& menu = engine.createObject("MainMenu", &canvas);
    GameObject& play = engine.createObject("Play", &menu);
    play.addComponent<Recorder>(j, "P");
    EXPECT_EQ(engine.find("Play"), &play);
    // A path may begin at any depth: this one matches although Canvas lies above MainMenu.
    EXPECT_EQ(engine.find("MainMenu/Play"), &play);
    EXPECT_EQ(engine.find("Canvas/MainMenu/Play"), &play);
    EXPECT_EQ(engine.find("/MainMenu/Play"), nullptr) << "a leading slash pins a root";
    EXPECT_EQ(engine.find("Other/Play"), nullptr);
    EXPECT_EQ(play.path(), "Canvas/MainMenu/Play");
    // Play itself stays switched on; an inactive ancestor is enough to hide it from find and from
    // the search by type.
    menu.setActive(false);
    EXPECT_EQ(engine.find("Play"), nullptr);
    EXPECT_EQ(engine.findObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(engine.findObjectOfType<Recorder>(true), nullptr);
    // findChild takes a path relative to its object and, unlike find, also sees inactive children.
    EXPECT_EQ(canvas.findChild("MainMenu/Play"), &play);
}

TEST(EngineScenes, ClassWideStateStartsEmptyInEveryEngine) {
    struct Statics {
        bool isCreated = false;
    };
    {
        Engine first;
        first.statics<Statics>().isCreated = true;
    }
    // Made after the first engine is gone; it gets a fresh Statics and becomes the current engine.
    Engine second;
    EXPECT_FALSE(second.statics<Statics>().isCreated);
    EXPECT_EQ(&Engine::current(), &second);
}

TEST(EngineScenes, ServicesAreMadeOnceOnFirstUseAndGoNewestFirst) {
    // Declared outside the block so that it outlives the engine, whose services write to it as
    // they are destroyed.
    std::vector<std::string> gone;
    struct Clock {
        // Clock is built with the engine and Radio without arguments; service accepts either form.
        explicit Clock(Engine&) {}
        std::vector<std::string>* gone = nullptr;
        ~Clock() { gone->push_back("clock"); }
    };
    struct Radio {
        std::vector<std::string>* gone = nullptr;
        ~Radio() { gone->push_back("radio"); }
    };
    {
        Engine engine;
        EXPECT_EQ(engine.findService<Clock>(), nullptr);
        Clock& clock = engine.service<Clock>();
        // Must be set before the engine ends, because the destructor writes through this pointer
        // without checking it.
        clock.gone = &gone;
        engine.service<Radio>().gone = &gone;
        EXPECT_EQ(&engine.service<Clock>(), &clock);
        EXPECT_EQ(engine.findService<Clock>(), &clock);
        Engine other;
        EXPECT_EQ(other.findService<Clock>(), nullptr) << "each engine has its own";
    }
    // Clock was made first and Radio second, so they go in reverse, and a later service may still
    // use an earlier one while it is destroyed.
    EXPECT_EQ(gone, (std::vector<std::string>{"radio", "clock"}));
}

} // namespace
} // namespace vexo
