#pragma once
// One installation of the game for the retention tests: stored preferences in a file that
// outlives each launch, and a wall clock moved by an offset that carries over from launch
// to launch (the engine's clock offset; the real clock is never touched).
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/services/local_notifications.h"
#include "scenes/game_scenes.h"
#include "scenes/common/persistent_managers.h"
#include "support/recorder.h"
#include "support/run_vexo.h"
#include "support/zone_scope.h"

namespace vexo::test {

class Device {
public:
    Device() : m_folder("retention") {}
    ~Device() { close(); }

    // A new launch with the ledger, the event hub and the retention managers (the shipped
    // content), or with the main menu scene when `menu` is set.
    Engine& launch(bool menu = false) {
        close();
        EngineOptions options;
        options.prefs = Prefs::openFile(m_folder.path() / "prefs.db");
        options.dataFolder = m_folder.path();
        m_engine = std::make_unique<Engine>(std::move(options));
        m_engine->clock().setOffset(m_offset);
        if (menu) {
            registerGameScenes(*m_engine);
            m_engine->loadScene("MainMenuNew");
            m_engine->applyPendingLoads();
        } else {
            m_engine->buildBatch([this] {
                m_engine->createObject("EventManager").addComponent<EventManager>();
                m_engine->createObject("StoreManager").addComponent<StoreManager>();
                addRetentionManagers(*m_engine);
            });
        }
        runFrames(*m_engine, 1);
        return *m_engine;
    }
    void close() {
        if (!m_engine)
            return;
        EXPECT_TRUE(m_engine->prefs().save().ok());
        m_engine.reset();
    }

    void advance(std::chrono::system_clock::duration by) {
        m_offset += by;
        if (m_engine)
            m_engine->clock().advance(by);
    }
    // Moves the clock so that it reads `at` now (before the first launch too).
    void setNow(std::chrono::system_clock::time_point at) {
        advance(at - (m_engine ? m_engine->clock().now() : std::chrono::system_clock::now() + m_offset));
    }

    Engine& engine() { return *m_engine; }
    Prefs& prefs() { return m_engine->prefs(); }
    GameController& hub() { return GameController::Instance(engine()); }
    StoreManager& store() { return *hub().storeManager; }
    // The pending notification of that id, or nullptr.
    const LocalNotification* notification(int id) {
        for (const LocalNotification& n : m_engine->service<LocalNotifications>().pending())
            if (n.id == id)
                return &n;
        return nullptr;
    }
    std::chrono::seconds dueIn(int id) {
        const LocalNotification* n = notification(id);
        return n ? std::chrono::duration_cast<std::chrono::seconds>(n->due - m_engine->clock().now())
                 : std::chrono::seconds(-1);
    }
    // Seconds of game time, in frames of 1/30 s (or `step`).
    void play(double seconds, double step = 1.0 / 30.0) {
        runFrames(*m_engine, static_cast<int>(seconds / step + 0.5), step);
    }
    bool logged(const std::string& line) { return loggedCount(line) > 0; }
    // Lines of this launch's log that hold `line`.
    int loggedCount(const std::string& line) {
        int count = 0;
        for (const std::string& l : m_engine->log().lines())
            if (l.find(line) != std::string::npos)
                ++count;
        return count;
    }

private:
    TempFolder m_folder;
    std::unique_ptr<Engine> m_engine;
    std::chrono::system_clock::duration m_offset{0};
};

using std::chrono::hours;
using std::chrono::minutes;

} // namespace vexo::test
