/*
 * Types a label's own text out character by character each time the object is enabled. onEnable
 * hides the label and starts the routine, which takes the text after the delay and appends it
 * piece by piece. onDisable can put the whole text back, so that an interrupted run does not leave
 * a fragment as the next story.
 */
#include "ui/typewriter.h"

#include <algorithm>

#include "core/game_controller.h"
#include "ui/sound_controller.h"

namespace vexo {

namespace {
constexpr float kCharacterTime = 0.05f;

// Length of the UTF-8 sequence that starts with `lead`, so a character is never split.
size_t sequenceLength(unsigned char lead) {
    // Tested from the highest lead down: 0xE2 fails the first test, passes the second and gives 3.
    // Plain ASCII falls through to 1.
    if (lead >= 0xf0)
        return 4;
    if (lead >= 0xe0)
        return 3;
    if (lead >= 0xc0)
        return 2;
    return 1;
}
} // namespace

typewriter::typewriter() {
    field("txt", txt);
    field("story", story);
    field("delay", delay);
    field("shouldStoreLocal", shouldStoreLocal);
    field("playSound", playSound);
}

// Decided once: a sound controller that appears later does not turn the ticks back on.
void typewriter::awake() {
    if (!GameController::Instance(engine()).soundController)
        playSound = false;
}

void typewriter::onEnable() {
    // Cleared for each run, or hiding the object during the delay would write the previous run's
    // story over a new text.
    m_storyTaken = false;
    txt = gameObject().getComponent<Text>();
    if (!txt) {
        Debug::logWarning("typewriter on \"" + gameObject().name() + "\" has no Text to type");
        return;
    }
    txt->setEnabled(false);
    startRoutine("PlayText", PlayText());
}

void typewriter::onDisable() {
    // Before the story was taken, the label still holds its own text: nothing to restore.
    if (shouldStoreLocal && m_storyTaken && txt)
        txt->text = story;
}

Routine typewriter::PlayText() {
    co_await seconds(delay);
    if (!txt)
        co_return;
    // Read after the delay, so a text set in the meantime is the one typed.
    story = txt->text;
    m_storyTaken = true;
    txt->text.clear();
    txt->setEnabled(true);
    // A private copy, so a change to the `story` field between two characters cannot upset the
    // loop's positions.
    const std::string full = story;
    for (size_t i = 0; i < full.size();) {
        // Capped at what is left: a three-byte lead with one byte remaining appends one byte, and
        // `i` cannot pass the end.
        const size_t n = std::min(sequenceLength(static_cast<unsigned char>(full[i])), full.size() - i);
        // Tested again each round, since the label may have been destroyed during the wait.
        if (!txt)
            co_return;
        txt->text.append(full, i, n);
        i += n;
        if (playSound)
            if (SoundController* sc = GameController::Instance(engine()).soundController.get())
                sc->PlayTypeWriterSound();
        co_await seconds(kCharacterTime);
    }
}

} // namespace vexo
