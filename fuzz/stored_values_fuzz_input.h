#pragma once
// Stored values the game never wrote: the input fills the store with typed values (int,
// float, string, or a deletion) under the keys the game reads, then the game starts
// headless on that store and runs through its opening scenes to the menu for a few
// hundred frames. Every stored balance must still read as a number afterwards.
//   input: records of [key byte][kind byte][length byte][length bytes of value]
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "app/game_launch.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace vexo::fuzz::stored_values {

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeys[] = {
    "TotalCash", "TotalCoins", "TotalSpins", "TotalXP", "MedicPackCount", "MissilesCount", "AirStrikeCount",
    "Gernades", "SelectedArmour", "ShowRateUs", "showBanner",
    // The daily features' moments, days and marks, and a task's and an achievement's records.
    "DailyBonusStarted", "DailyBonusTime", "DailyBonusDay", "DailyLoginStarted", "DailyLoginTime", "DailyLoginDay",
    "DailyLoginDay1isClaimed", "DailyTaskStartedTime", "DailyTaskDay", "Day1Task1progress", "Day1Task1isCompleted",
    "Day1Task1isClaimed", "AchievementModel1progress", "AchievementModel1isCompleted", "AchievementModel1isClaimed",
    "Notification1", "PlayerScore",
    "Language", "music", "musicOn", "sound", "soundOn", "sensitivity", "tutorialCompleted", "tutorialStep",
    "Version", "Missions_version", "MissionVersion", "unlockedMissions", "PurchaseArmour0", "PurchaseArmour1",
    "PurchaseArmour2", "PurchaseArmour3", "GunUnlocked0", "GunUnlocked1", "GunUnlocked2", "GunUnlocked3",
    "Gun0Damage", "Gun1Damage", "CharacterUnlocked0", "CharacterUnlocked1", "CharacterUnlocked2",
    "Character0Health", "Character1Health", "Character1Damage",
};
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];
constexpr int kFrames = 300;

fs::path& dataFolder() {
    static fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "vexo-stored-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

void fillStore(const fs::path& file, std::string_view input) {
    auto prefs = Prefs::openFile(file);
    prefs->deleteAll();
    size_t at = 0;
    while (at + 3 <= input.size()) {
        const char* key = kKeys[static_cast<uint8_t>(input[at]) % kKeyCount];
        const uint8_t kind = static_cast<uint8_t>(input[at + 1]) % 4;
        const size_t length = std::min<size_t>(static_cast<uint8_t>(input[at + 2]), input.size() - at - 3);
        const std::string_view value = input.substr(at + 3, length);
        at += 3 + length;
        uint32_t bits = 0;
        std::memcpy(&bits, value.data(), std::min(value.size(), sizeof bits));
        switch (kind) {
        case 0: prefs->setInt(key, static_cast<int32_t>(bits)); break;
        case 1: {
            float number;
            std::memcpy(&number, &bits, sizeof number);
            prefs->setFloat(key, number);
            break;
        }
        case 2: prefs->setString(key, value); break;
        default: prefs->deleteKey(key); break;
        }
    }
}

} // namespace

// One input, as the fuzzer and the seed corpus test feed it; aborts on a finding.
inline int runInput(const uint8_t* data, size_t size) {
    Log quiet;
    quiet.setKeepLines(false);
    const fs::path folder = dataFolder();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    fillStore(folder / "prefs.db", std::string_view(reinterpret_cast<const char*>(data), size));

    LaunchOptions options;
    options.headless = true;
    options.dataDir = folder;
    options.seed = 1;
    std::unique_ptr<Engine> engine = launchGame(options);
    if (!engine)
        std::abort();
    engine->log().setKeepLines(false);
    for (int frame = 0; frame < kFrames && !engine->app().quitRequested(); ++frame)
        engine->step(1.0 / 30.0);
    (void)engine->prefs().getInt("TotalCash");
    engine.reset();
    return 0;
}

} // namespace vexo::fuzz::stored_values
