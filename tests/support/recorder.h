#pragma once
// A component that writes every lifecycle call it gets into a shared journal, so tests can
// compare the order of events with a table.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : m_journal(&journal), m_label(std::move(label)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        if (recordUpdates)
            note("update");
    }
    void lateUpdate() override {
        if (recordUpdates)
            note("lateUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    bool recordUpdates = true;

private:
    void note(const char* what) { m_journal->push_back(m_label + "." + what); }
    Journal* m_journal;
    std::string m_label;
};

// Steps `frames` frames of 1/30 s.
inline void runFrames(Engine& engine, int frames, double dt = 1.0 / 30.0) {
    for (int i = 0; i < frames; ++i)
        engine.step(dt);
}

} // namespace vexo::test
