#pragma once
// How a preferences file is opened.
#include <chrono>
#include <string>

namespace vexo {

struct PrefsOpenOptions {
    // A lock held by another process is waited for this long before a commit fails. A frame
    // stalls meanwhile, which beats a change that never lands.
    std::chrono::milliseconds busyTimeout{4000};
    // The name of a registered SQLite VFS; empty for the default. Tests pass one that fails
    // reads, writes, syncs or locks on demand.
    std::string vfs;
    // The background starts the log over (a commit with a sync) only once no commit has
    // come for this long, so that it is unlikely to meet the next frame's commit, which
    // would wait for it. The game's writes come in bursts (a purchase, a won stage); a wait
    // of a few frames tells a pause from a frame that was late.
    std::chrono::milliseconds quietBeforeLogStartsOver{50};
};

} // namespace vexo
