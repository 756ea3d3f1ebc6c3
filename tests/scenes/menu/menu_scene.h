#pragma once
// The main menu scene as a launch reaches it, for tests of its screens: the stored values
// a test gives are in place before the scene is built, and buttons are pressed by path.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/date_time_code.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "scenes/menu/main_menu_scene.h"
#include "support/recorder.h"
#include "ui/ui_screens_handler.h"
#include "ui/ui_test_sounds.h"

namespace vexo::test {

struct MenuScene {
    Engine engine;
    HeardSounds sounds{engine};
    UIScreensHandler* screens = nullptr;

    // `progress` is the stored "unlockedMissions" ("3_4"); none when empty. `build`, when
    // given, builds the scene in place of the game's builder.
    explicit MenuScene(const std::string& progress = {}, Engine::SceneBuilder build = {}) {
        if (!progress.empty())
            engine.prefs().setString("unlockedMissions", progress);
        // Today's daily bonus already collected, so its screen does not open over the menu.
        engine.prefs().setInt("DailyBonusStarted", 1);
        engine.prefs().setString("DailyBonusTime", DateTimeCode::text(engine.clock().now()));
        registerGameScenes(engine);
        if (build)
            engine.registerScene(kMainMenuScene, std::move(build));
        engine.loadScene(kMainMenuScene);
        engine.applyPendingLoads();
        screens = engine.findObjectOfType<UIScreensHandler>();
        step(0.5);
        sounds.take();
    }

    void step(double seconds) { runFrames(engine, static_cast<int>(seconds * 30 + 0.5)); }

    // The one active object whose path ends with `path`.
    GameObject* find(const std::string& path) {
        GameObject* found = nullptr;
        engine.forEachRoot([&](GameObject& root) { visit(root, path, found); });
        return found;
    }
    template <class T>
    T* get(const std::string& path) {
        GameObject* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    // Presses the button at `path`; false when there is none shown or it refuses.
    bool press(const std::string& path) {
        Button* b = get<Button>(path);
        return b && b->press();
    }
    std::string text(const std::string& path) {
        Text* t = get<Text>(path);
        return t ? t->text : "<none>";
    }
    int screen() const { return screens ? toInt(screens->screenId) : -1; }
    bool logged(const std::string& line) const {
        for (const std::string& l : engine_log())
            if (l.find(line) != std::string::npos)
                return true;
        return false;
    }

private:
    const std::vector<std::string>& engine_log() const { return const_cast<Engine&>(engine).log().lines(); }
    static void visit(GameObject& o, const std::string& path, GameObject*& found) {
        if (found || !o.activeInHierarchy())
            return;
        if (o.pathEndsWith(path)) {
            found = &o;
            return;
        }
        for (const auto& child : o.children())
            visit(*child, path, found);
    }
};

} // namespace vexo::test
