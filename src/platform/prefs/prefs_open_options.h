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
    // come for this long, so that it ends before the next frame's commit, which would wait
    // for it: well under a frame at 60 fps.
    std::chrono::milliseconds quietBeforeLogStartsOver{5};
};

} // namespace vexo
