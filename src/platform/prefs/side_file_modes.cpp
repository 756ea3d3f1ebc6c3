/*
 * Compares a store's write bits with those of its two side files, copies the store's mode over
 * where one is missing, then reports a side file that still refuses writes. The bits decide the
 * repair, while access() asks whether this process may really write. Filesystem errors land in an
 * error_code and skip the step concerned.
 */
#include "platform/prefs/side_file_modes.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "platform/base/log.h"
#include "platform/prefs/terminal_notice.h"

namespace vexo {

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

bool mayWrite(const fs::path& file) { return ::access(file.c_str(), W_OK) == 0; }

// The mask leaves at most 07777, so four octal digits and the terminator fit the buffer.
std::string modeText(fs::perms mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & fs::perms::mask));
    return text;
}

} // namespace

void mendSideFileModes(const fs::path& store) {
    std::error_code ec;
    const fs::file_status status = fs::status(store, ec);
    if (ec || !fs::is_regular_file(status) || !mayWrite(store))
        return;
    const fs::perms storeMode = status.permissions() & fs::perms::mask;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = store.string() + suffix;
        const fs::file_status sideStatus = fs::status(side, ec);
        if (ec || !fs::is_regular_file(sideStatus))
            continue;
        // With the store at 0644, a side file at 0444 lacks 0200 and is mended; one at 0666 lacks
        // nothing and stays.
        const fs::perms sideMode = sideStatus.permissions() & fs::perms::mask;
        // Only a missing write permission is mended; a side file may be more open than the
        // store if someone wanted it so.
        if ((storeMode & kWriteBits & ~sideMode) != fs::perms::none) {
            fs::permissions(side, storeMode, fs::perm_options::replace, ec);
            if (!ec)
                Debug::logWarning("Prefs: side file \"" + side.string() + "\" had mode " + modeText(sideMode) +
                                  ", which keeps commits out; it now has the store's mode " + modeText(storeMode));
        }
        // Asked again after the repair, because changing the mode can fail, for instance on
        // another user's file.
        if (!mayWrite(side)) {
            const std::string line = "the side file \"" + side.string() +
                                     "\" cannot be written, so progress cannot be saved; remove it while the game "
                                     "is closed";
            Debug::logError("Prefs: " + line);
            tellOnTerminal(line);
        }
    }
}

} // namespace vexo
