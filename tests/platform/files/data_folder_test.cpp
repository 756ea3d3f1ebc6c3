/*
 * Checks how the data folder is chosen from XDG_DATA_HOME and HOME. The first test passes both
 * values straight to dataFolderFrom and also counts the lines it logs. The second sets the real
 * process variables and calls defaultDataFolder.
 */
#include "platform/files/data_folder.h"

#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace vexo {
namespace {

TEST(FilesDataFolder, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<std::filesystem::path> expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/vexo"},
        {"", "/home/ann", "/home/ann/.local/share/vexo"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/vexo"},
        {"/srv/data", "", "/srv/data/vexo"},
        {"", "", std::nullopt},
        {"", "home/ann", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome) + " | " + c.home);
        // dataFolderFrom is not handed this Log, yet its lines are counted here, so the Log must
        // exist before the call.
        Log log;
        EXPECT_EQ(dataFolderFrom(c.xdgDataHome, c.home), c.expected);
        EXPECT_EQ(log.takeLines().size(), c.expected ? 0u : 1u);
    }
}

TEST(FilesDataFolder, DefaultReadsTheEnvironment) {
    // Saved and put back so later tests see the environment they started with.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // Copied into a string because the pointer from getenv may go stale once the variable is
        // changed.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        // A variable that was unset is removed again, since setting it to empty text would leave
        // it present.
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    ::setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    ::setenv("HOME", "/home/ben", 1);
    EXPECT_EQ(defaultDataFolder(), std::filesystem::path("/srv/xdg/vexo"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultDataFolder(), std::filesystem::path("/home/ben/.local/share/vexo"));
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

} // namespace
} // namespace vexo
