#pragma once
// Stored preferences from damaged files: the input's first byte picks what the rest is.
//   even: the whole store file prefs.db;
//   odd:  its write-ahead log prefs.db-wal, beside a valid store holding the game's keys.
// Each run opens the store, reads keys of every kind, writes one, saves and closes. The
// store file keeps one name in one folder per process; what a damaged store leaves moved
// aside is removed after each run so the folder stays small.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace vexo::fuzz::prefs_store {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStoreName = "prefs.db";
constexpr std::string_view kBrokenPrefix = "prefs.db.broken-";
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// Keys the game reads, of each kind, and a few of the other kinds to read them as.
constexpr const char* kIntKeys[] = {"sound", "music", "tutorialStep", "tutorialCompleted", "Missions_version"};
constexpr const char* kFloatKeys[] = {"sensitivity", "MissionVersion"};
constexpr const char* kStringKeys[] = {"unlockedMissions", "Language", ""};

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void removeSideFiles(const fs::path& store) {
    std::error_code ec;
    for (const char* suffix : kSideSuffixes)
        fs::remove(withSuffix(store, suffix), ec);
}

void removeMovedAside(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with(kBrokenPrefix)) {
            std::error_code removeError;
            fs::remove_all(it->path(), removeError);
        }
    }
}

struct Workspace {
    fs::path folder;
    fs::path store;
    // A checkpointed store of the game's keys, for the write-ahead-log mode.
    std::string validStore;

    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "vexo-prefs-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        store = folder / kStoreName;

        vexo::Log log;
        log.setKeepLines(false);
        {
            std::unique_ptr<vexo::Prefs> prefs = vexo::Prefs::openFile(store);
            prefs->setInt("sound", 1);
            prefs->setInt("music", 0);
            prefs->setInt("tutorialStep", 3);
            prefs->setFloat("sensitivity", 0.75f);
            prefs->setFloat("MissionVersion", 2.0f);
            prefs->setString("unlockedMissions", "1_1");
            prefs->setString("Language", "English");
        }
        // Closing the last connection folds the log into the file and deletes it.
        validStore = readBytes(store);
        if (validStore.empty() || fs::exists(withSuffix(store, "-wal")))
            std::abort();
        fs::remove(store);
    }

    ~Workspace() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

Workspace& workspace() {
    static Workspace space;
    return space;
}

void useStore(vexo::Prefs& prefs, uint8_t pick) {
    for (const char* key : kIntKeys) {
        (void)prefs.hasKey(key);
        (void)prefs.kindOf(key);
        (void)prefs.getInt(key, -1);
        (void)prefs.getString(key, "none");
    }
    for (const char* key : kFloatKeys) {
        (void)prefs.kindOf(key);
        (void)prefs.getFloat(key, -1.0f);
        (void)prefs.getInt(key, -1);
    }
    for (const char* key : kStringKeys) {
        (void)prefs.kindOf(key);
        (void)prefs.getString(key, "none");
        (void)prefs.getFloat(key, -1.0f);
    }

    // A write reads back at once whatever became of the file.
    switch (pick % 3) {
    case 0:
        prefs.setInt("tutorialStep", pick);
        if (prefs.getInt("tutorialStep", -1) != pick)
            std::abort();
        break;
    case 1:
        prefs.setFloat("sensitivity", pick / 8.0f);
        if (prefs.getFloat("sensitivity", -1.0f) != pick / 8.0f)
            std::abort();
        break;
    default:
        prefs.setString("unlockedMissions", std::to_string(pick) + "_1");
        if (prefs.getString("unlockedMissions") != std::to_string(pick) + "_1")
            std::abort();
        break;
    }
    static_cast<void>(prefs.save()); // a failed commit is one of the outcomes being fuzzed
}

} // namespace

// One input, as the fuzzer and the seed corpus test feed it; aborts on a finding.
inline int runInput(const uint8_t* data, size_t size) {
    Workspace& space = workspace();
    vexo::Log log;
    log.setKeepLines(false);
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    removeSideFiles(space.store);
    if (mode % 2 == 0) {
        writeBytes(space.store, bytes);
    } else {
        writeBytes(space.store, space.validStore);
        writeBytes(withSuffix(space.store, "-wal"), bytes);
    }

    std::unique_ptr<vexo::Prefs> prefs = vexo::Prefs::openFile(space.store);
    useStore(*prefs, mode / 2);
    prefs.reset();

    removeMovedAside(space.folder);
    return 0;
}

} // namespace vexo::fuzz::prefs_store
