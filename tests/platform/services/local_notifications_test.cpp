#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/services/local_notifications.h"
#include "support/run_vexo.h"

namespace vexo {
namespace {

using namespace std::chrono_literals;

// A launch on `folder` whose wall clock stands still at one moment, as a headless run's
// does at its start, so that the same schedule made again is the same text.
std::unique_ptr<Engine> launchOn(const std::filesystem::path& folder) {
    EngineOptions options;
    options.dataFolder = folder;
    auto engine = std::make_unique<Engine>(std::move(options));
    engine->clock().follow(std::chrono::sys_days(std::chrono::year(2030) / 1 / 1), [] { return 0.0; });
    return engine;
}

// The file's identity: a write replaces the file by a rename, so it changes with each one.
ino_t fileIdentity(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LocalNotificationsFile, AScheduleMadeAgainTheSameIsNotWrittenAgainAndAChangedOneIs) {
    test::TempFolder folder("notifications");
    const std::filesystem::path file = folder.path() / "notifications.txt";
    {
        auto engine = launchOn(folder.path());
        engine->service<LocalNotifications>().schedule(1, 3600s, "Come back", "Your spin is ready", 86400s);
    }
    const ino_t written = fileIdentity(file);
    ASSERT_NE(written, 0u);
    const std::string text = fileText(file);

    // The next start makes the same schedule: the file stays as it was.
    {
        auto engine = launchOn(folder.path());
        auto& notifications = engine->service<LocalNotifications>();
        ASSERT_EQ(notifications.pending().size(), 1u);
        notifications.schedule(1, 3600s, "Come back", "Your spin is ready", 86400s);
        EXPECT_EQ(fileIdentity(file), written);

        // A change is written, and so is going back to what was there before it.
        notifications.schedule(2, 60s, "Gift", "A gift waits");
        const ino_t changed = fileIdentity(file);
        EXPECT_NE(changed, written);
        notifications.cancel(2);
        EXPECT_NE(fileIdentity(file), changed);
        EXPECT_EQ(fileText(file), text);
    }
}

} // namespace
} // namespace vexo
