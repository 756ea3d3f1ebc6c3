#pragma once
// Records a played session as a driver script. Frames are fixed steps, so a session is its
// launch (seed, scene, the stored values just before it) and its input on the frames the
// game took it in. The recorder listens from the launch on; F3 marks where a recording
// starts and, pressed again, writes the script: the stored values, `restart SEED`, every
// key, touch and click since the launch (a tap that clicked a button as `click PATH`),
// then checks that the replay ends in the same scene and screen. So
// `vexo --headless --script FILE` reaches the same scene, screen and stored values.
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_launch.h"
#include "platform/base/result.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace vexo {

// The lines that make a store hold exactly these values: `deleteall`, then a `set` each.
std::vector<std::string> storedValueLines(const StoredValues& values);

class SessionRecorder {
public:
    struct Start {
        std::vector<std::string> storedValues; // from storedValueLines, taken before the launch
        uint64_t seed = 0;
        std::string scene; // "" for the opening scene
        std::vector<std::string> notes; // comment lines: options the replay needs as well
    };

    // Listens to the input of `engine`, a fresh launch not yet stepped.
    SessionRecorder(Engine& engine, Start start);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    bool recording() const { return m_startFrame >= 0; }
    // F3: starts a recording, or ends one and writes it.
    void toggle();
    // Writes the script as recording-N.txt in the data folder: the path written, or which
    // file could not be written and why.
    Result<std::filesystem::path> write();

private:
    struct Entry {
        long long frame; // the frame that takes it in
        std::string line;
        int pointer;     // a press not yet released (-2: none)
    };
    static constexpr int kNoPointer = -2;

    void applied(const Input::RawEvent& e);
    void tapClick(const Button& button);
    void add(std::string line, int pendingPointer = kNoPointer);
    std::string point(Vec2 screen) const;

    Engine& m_engine;
    Start m_start;
    long long m_startFrame = -1;
    std::vector<Entry> m_entries;
    std::vector<int> m_pressed; // pointers between down and up
    std::string m_clicked;      // the button path of the tap being released
};

} // namespace vexo
