/*
 * Moves a damaged database file and its side files to a free name stamped with the given time in
 * UTC. The target is chosen once and shared by the whole set. The main file moves first, then the
 * side files that exist; the first failed rename ends the work, and files already moved keep their
 * new names.
 */
#include "platform/prefs/broken_file.h"

#include <array>
#include <ctime>
#include <system_error>

namespace vexo {

namespace {
constexpr std::array<const char*, 3> kSideSuffixes{"-wal", "-shm", "-journal"};

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += suffix;
    return out;
}

// symlink_status does not follow links, so a dangling link also counts as taken; a rename would
// replace it.
bool nameTaken(const std::filesystem::path& candidate) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)))
        return true;
    for (const char* suffix : kSideSuffixes)
        if (std::filesystem::exists(std::filesystem::symlink_status(withSuffix(candidate, suffix), ec)))
            return true;
    return false;
}

// The stamp is precise to the second; two moves within one second are told apart by the counter in
// brokenFileName.
std::string utcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return std::string(text, length);
}
} // namespace

std::filesystem::path brokenFileName(const std::filesystem::path& file,
                                     std::chrono::system_clock::time_point now) {
    const std::filesystem::path base = withSuffix(file, ".broken-" + utcStamp(now));
    std::filesystem::path candidate = base;
    for (int counter = 2; nameTaken(candidate); ++counter) {
        // Starting again from the base keeps counters from piling up: "-2" is followed by "-3",
        // not "-2-3".
        candidate = base;
        candidate += '-';
        candidate += std::to_string(counter);
    }
    return candidate;
}

MoveAsideResult moveBrokenFileAside(const std::filesystem::path& file,
                                    std::chrono::system_clock::time_point now) {
    const std::filesystem::path target = brokenFileName(file, now);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec)
        return Failure{"cannot rename " + file.string() + ": " + ec.message()};
    // A side file left beside a fresh store would be replayed into it, so each must go too.
    for (const char* suffix : kSideSuffixes) {
        const std::filesystem::path side = withSuffix(file, suffix);
        if (!std::filesystem::exists(std::filesystem::symlink_status(side, ec)))
            continue;
        // The suffix goes after the new name, so "a.db-wal" becomes "a.db.broken-<stamp>-wal",
        // where SQLite looks for it beside the moved file.
        std::filesystem::rename(side, withSuffix(target, suffix), ec);
        if (ec)
            return Failure{"cannot rename " + side.string() + ": " + ec.message()};
    }
    return target;
}

} // namespace vexo
