/*
 * Records a played session as a script for the headless driver. From its construction on, the
 * recorder listens to the input service and keeps each event as a driver line with its frame; a
 * press that clicked a button is reduced to one click line. toggle() only marks where the player
 * began and, the second time, has write() build the file. The script covers the run from its
 * launch, not from the mark, because a replay has to pass through the same frames to get there.
 */
#include "app/session_recorder.h"

#include <algorithm>

#include "app/driver_args.h"
#include "app/driver_objects.h"
#include "app/headless_driver.h"
#include "platform/files/atomic_write.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

// The shortest path suffix that `click` finds as this button alone.
std::string clickPath(Engine& engine, const Button& button) {
    std::string suffix;
    for (const GameObject* o = &button.gameObject(); o; o = o->parent()) {
        suffix = suffix.empty() ? o->name() : o->name() + "/" + suffix;
        // With two active buttons named Ok, "Ok" matches both and the parent's name is put in
        // front, as in "Shop/Ok". If no suffix is unique, the full path from the root is used.
        if (activeNamed<Button>(engine, suffix).size() == 1)
            break;
    }
    return suffix.find_first_of(" \t") == std::string::npos ? suffix : "\"" + suffix + "\"";
}

// Whether the driver reads `line` back as `set KEY KIND VALUE` with this key and value.
bool readsBack(const std::string& line, const std::string& key, const std::string& value) {
    const std::vector<std::string> words = splitCommandLine(line);
    if (words.size() < 3 || words[1] != key)
        return false;
    std::string joined;
    for (size_t i = 3; i < words.size(); ++i)
        joined += (i > 3 ? " " : "") + words[i];
    return joined == value;
}

} // namespace

std::vector<std::string> storedValueLines(const StoredValues& values) {
    // Clears the stored values first, so that the replay starts from the ones listed here alone.
    std::vector<std::string> lines = {"deleteall"};
    for (const auto& [key, value] : values) {
        std::string line;
        // What the driver should read back. For an empty string it stays empty, while the line
        // carries a pair of quotes to hold the place.
        std::string text;
        if (const auto* i = std::get_if<int32_t>(&value))
            line = "set " + key + " int " + (text = std::to_string(*i));
        else if (const auto* f = std::get_if<float>(&value))
            line = "set " + key + " float " + (text = formatFloat(*f));
        else if (const auto* s = std::get_if<std::string>(&value))
            line = "set " + key + " string " + (s->empty() ? std::string("\"\"") : (text = *s));
        // The line break needs its own test: the splitter treats it as an ordinary character, but
        // in a script it would cut the command in two.
        if (readsBack(line, key, text) && line.find('\n') == std::string::npos) {
            lines.push_back(std::move(line));
        } else {
            // Blanks at the ends, runs of blanks, quotes or line breaks do not survive a
            // driver line; the replay would start without the value, and says so.
            lines.push_back("# the stored value " + key + " cannot be written as a driver line");
            Debug::logWarning("Recording: the stored value \"" + key + "\" cannot be written as a driver line");
        }
    }
    return lines;
}

SessionRecorder::SessionRecorder(Engine& engine, Start start) : m_engine(engine), m_start(std::move(start)) {
    Input& input = engine.service<Input>();
    // Both hooks hold `this`, so the recorder must not move while they are set, and the destructor
    // takes them off again.
    input.onApplied = [this](const Input::RawEvent& e) { applied(e); };
    input.onTapClick = [this](const Button& b) { tapClick(b); };
}

SessionRecorder::~SessionRecorder() {
    if (Input* input = m_engine.findService<Input>()) {
        input->onApplied = nullptr;
        input->onTapClick = nullptr;
    }
}

void SessionRecorder::toggle() {
    if (recording()) {
        if (const Result<std::filesystem::path> written = write(); !written)
            Debug::logError(written.error());
        // Reset only after write(), which needs the frame for its marker. A failed write ends the
        // recording too. The entries stay, so a later recording again covers the whole run.
        m_startFrame = -1;
        return;
    }
    m_startFrame = m_engine.time().frameCount;
    Debug::log("Recording from frame " + std::to_string(m_startFrame) + " (F3 ends it)");
}

std::string SessionRecorder::point(Vec2 screen) const {
    const Vec2 c = m_engine.service<Input>().toCanvas(screen);
    return formatFloat(c.x) + " " + formatFloat(c.y);
}

void SessionRecorder::add(std::string line, int pendingPointer) {
    m_entries.push_back({m_engine.time().frameCount, std::move(line), pendingPointer});
}

// The name waits here until applied() handles the release, so the input service has to report the
// click before the release that caused it.
void SessionRecorder::tapClick(const Button& button) { m_clicked = clickPath(m_engine, button); }

void SessionRecorder::applied(const Input::RawEvent& e) {
    using Kind = Input::EventKind;
    const bool mouse = e.kind == Kind::PointerDown || e.kind == Kind::PointerMove || e.kind == Kind::PointerUp;
    // The mouse goes by -1 and a finger by its own number, so presses held at the same time stay
    // apart.
    const int pointer = mouse ? -1 : e.finger;
    const std::string who = mouse ? "mouse " : "finger " + std::to_string(e.finger) + " ";
    const bool pressed = std::ranges::find(m_pressed, pointer) != m_pressed.end();
    switch (e.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
        if (!isFrontEndKey(e.key))
            add(std::string(e.kind == Kind::KeyDown ? "keydown " : "keyup ") + std::string(keyCodeName(e.key)));
        return;
    case Kind::PointerDown:
    case Kind::TouchBegan:
        if (!pressed)
            m_pressed.push_back(pointer);
        add(who + "down " + point(e.position), pointer);
        return;
    case Kind::PointerMove:
    case Kind::TouchMoved:
        // A mouse merely passing over the screen changes nothing the game keeps.
        if (pressed)
            add(who + "move " + point(e.position), pointer);
        return;
    case Kind::PointerUp:
    case Kind::TouchEnded:
        break;
    }
    std::erase(m_pressed, pointer);
    if (!m_clicked.empty()) {
        // The whole press becomes one click on the frame it clicked.
        std::erase_if(m_entries, [pointer](const Entry& entry) { return entry.pointer == pointer; });
        add("click " + m_clicked);
        m_clicked.clear();
        return;
    }
    // The press ended without a click, so its lines are kept as they are. Unmarking them lets
    // write() take them in and keeps a later click of the same pointer from erasing them.
    for (Entry& entry : m_entries)
        if (entry.pointer == pointer)
            entry.pointer = kNoPointer;
    add(who + "up " + point(e.position));
}

Result<std::filesystem::path> SessionRecorder::write() {
    Engine& engine = m_engine;
    std::vector<std::string> lines = {"# A session recorded in the window; replay it with",
                                      "#   vexo --headless --script FILE"};
    for (const std::string& note : m_start.notes)
        lines.push_back("# " + note);
    for (const std::string& line : m_start.storedValues)
        lines.push_back(line);
    // Comes after the stored values, because the relaunched game starts on the values present when
    // the restart is asked for.
    lines.push_back("restart " + std::to_string(m_start.seed) + (m_start.scene.empty() ? "" : " " + m_start.scene));
    // Each entry is fed after the frame before the one that took it in.
    long long done = 0;
    // Adds only the frames still missing. Entries on frames 10, 10 and 25 give "frames 9", two
    // commands, "frames 15" and the third command.
    auto stepTo = [&](long long frame) {
        if (frame > done)
            lines.push_back("frames " + std::to_string(frame - done));
        done = std::max(done, frame);
    };
    const std::string marker = "# F3: the recording starts here, on frame " + std::to_string(m_startFrame);
    bool marked = m_startFrame < 0;
    for (const Entry& entry : m_entries) {
        if (entry.pointer != kNoPointer)
            continue; // a press still held: its release is not in this recording
        // The marker goes before the first entry fed at or after the start frame. With a start at
        // 100, an entry of frame 100 is fed after 99 and stays ahead of it, while one of frame 101
        // follows it.
        if (!marked && m_startFrame <= entry.frame - 1) {
            stepTo(m_startFrame);
            lines.push_back(marker);
            marked = true;
        }
        stepTo(entry.frame - 1);
        lines.push_back(entry.line);
    }
    // Nothing was entered after the start frame, so the loop had no place for the marker.
    if (!marked) {
        stepTo(m_startFrame);
        lines.push_back(marker);
    }
    const long long end = engine.time().frameCount;
    // Runs out the time after the last input, so that the closing lines apply to the frame on
    // which the recording ended.
    stepTo(end);
    lines.push_back("until scene " + engine.activeScene().name() + " 0");
    if (const auto* screens = engine.findObjectOfType<UIScreensHandler>())
        lines.push_back("until screen " + std::to_string(toInt(screens->screenId)) + " 0");

    const std::filesystem::path folder = engine.app().dataFolder;
    std::filesystem::path file;
    // Takes the first free number, so earlier recordings are not overwritten. If the check itself
    // fails, the name counts as free and the write below reports the trouble.
    for (int n = 1;; ++n) {
        file = folder / ("recording-" + std::to_string(n) + ".txt");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec))
            break;
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    if (const Status written = writeFileAtomically(file, text); !written)
        return Failure{"Cannot write the recording " + file.string() + ": " + written.error()};
    Debug::log("Recorded " + std::to_string(end) + " frames since the launch to " + file.string());
    return file;
}

} // namespace vexo
