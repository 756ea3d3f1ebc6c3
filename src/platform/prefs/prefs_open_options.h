#pragma once
// How a preferences file is opened.
#include <chrono>
#include <functional>
#include <string>

namespace vexo {

struct PrefsOpenOptions {
    // A lock held by another process is waited for this long before a commit fails. A frame
    // stalls meanwhile, which beats a change that never lands. Once a wait has run out, later
    // commits try the lock without waiting, each frame, until one gets it.
    std::chrono::milliseconds busyTimeout{4000};
    // The name of a registered SQLite VFS; empty for the default. Tests pass one that fails
    // reads, writes, syncs or locks on demand.
    std::string vfs;
    // The background starts the log over (a commit with a sync) only once no commit has
    // come for this long, so that it is unlikely to meet the next frame's commit, which
    // would wait for it. The game's writes come in bursts (a purchase, a won stage); a wait
    // of a few frames tells a pause from a frame that was late.
    std::chrono::milliseconds quietBeforeLogStartsOver{50};
    // The clock that quiet is measured on; empty for the steady clock. A test moves a clock
    // of its own, so that the start-over comes when it lets it rather than whenever the
    // test's thread happens to lose its processor for longer than the quiet.
    std::function<std::chrono::steady_clock::time_point()> quietClock{};
    // The bound of the log when commits never pause: the commit that takes it past this
    // many pages folds it in and starts it over itself, a stall of one frame. 32768 pages
    // of 4 KiB are 128 MiB, far beyond what play writes between two pauses.
    int logPagesCap = 32768;
};

} // namespace vexo
