// Start-up of the real binary, headless, from launch to the main menu ("until scene
// MainMenuNew", then quit), beside its floor: an empty program linked against the same
// shared libraries, started the same way in the same iteration. Goal: ours within 1.5x of
// the floor ("ratio"). The window's libraries come with its module, which a headless
// start does not load; the window floor, an empty program that loads them too, is what
// the floor was while the program linked them ("ratio" of ...BesideWindowFloor).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "heap_context.h"
#include "interleaved_ratio.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts `argv` with its output dropped and waits for it; false when it did not end well.
bool run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct StartupFolder {
    fs::path root;
    fs::path script;
    StartupFolder() {
        std::string pattern = (fs::temp_directory_path() / "vexo-bench-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            root = pattern;
        script = root / "to-menu.txt";
        std::ofstream(script) << "until scene MainMenuNew\nquit\n";
    }
    ~StartupFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::vector<std::string> game() const {
        return {VEXO_BINARY, "--headless", "--seed", "1", "--data-dir", (root / "data").string(), "--script", script.string()};
    }
};

// Ours beside `floorBinary`, interleaved.
void startupBesideFloor(benchmark::State& state, const char* floorBinary) {
    StartupFolder folder;
    // The first launch makes the data folder and its store; the ones timed find them.
    if (!run(folder.game())) {
        state.SkipWithError("the game did not start");
        return;
    }
    const auto game = folder.game();
    const std::vector<std::string> floor{floorBinary};
    bool ok = true;
    vexo::bench::interleavedRatio(
        state, [&] { ok = run(game) && ok; }, [&] { ok = run(floor) && ok; });
    if (!ok)
        state.SkipWithError("a launch failed");
}

void BM_StartupToMainMenu(benchmark::State& state) { startupBesideFloor(state, VEXO_FLOOR_BINARY); }
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(40);

#ifdef VEXO_WINDOW_FLOOR_BINARY
void BM_StartupToMainMenuBesideWindowFloor(benchmark::State& state) {
    startupBesideFloor(state, VEXO_WINDOW_FLOOR_BINARY);
}
BENCHMARK(BM_StartupToMainMenuBesideWindowFloor)->Unit(benchmark::kMillisecond)->Iterations(40);
#endif

void floorAlone(benchmark::State& state, const char* floorBinary) {
    const std::vector<std::string> floor{floorBinary};
    for (auto _ : state)
        if (!run(floor))
            state.SkipWithError("the empty program failed");
}

void BM_StartupFloorEmptyProgram(benchmark::State& state) { floorAlone(state, VEXO_FLOOR_BINARY); }
BENCHMARK(BM_StartupFloorEmptyProgram)->Unit(benchmark::kMillisecond)->Iterations(40);

#ifdef VEXO_WINDOW_FLOOR_BINARY
void BM_StartupFloorWithWindowLibraries(benchmark::State& state) { floorAlone(state, VEXO_WINDOW_FLOOR_BINARY); }
BENCHMARK(BM_StartupFloorWithWindowLibraries)->Unit(benchmark::kMillisecond)->Iterations(40);
#endif

void BM_StartupGameAlone(benchmark::State& state) {
    StartupFolder folder;
    run(folder.game());
    const auto game = folder.game();
    for (auto _ : state)
        if (!run(game))
            state.SkipWithError("the game failed");
}
BENCHMARK(BM_StartupGameAlone)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
