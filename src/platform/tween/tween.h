#pragma once
// Handles to running tweens and sequences. A handle names its animation by slot and
// generation, so it stays safe after the animation has ended: every call then does nothing
// and isActive() is false.
#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"

namespace vexo {

class Tweens;

class Tween {
public:
    Tween() = default;

    Tween& setEase(Ease ease);
    // Seconds before the tween starts; its start value is read when the delay is over.
    Tween& setDelay(float seconds);
    // Runs on unscaled time, so a time scale of 0 does not hold it.
    Tween& setUnscaled(bool unscaled = true);
    // Called once when the tween reaches its end (or is killed with `complete`); never
    // when its target dies first.
    Tween& onComplete(std::function<void()> callback);

    // Stops the tween where it is; with `complete`, it first jumps to its end and completes.
    void kill(bool complete = false);
    bool isActive() const;

private:
    friend class Tweens;
    friend class Sequence;
    Tween(Tweens* tweens, uint32_t index, uint32_t generation)
        : m_tweens(tweens), m_index(index), m_generation(generation) {}

    Tweens* m_tweens = nullptr;
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

// A timeline of tweens, intervals and callbacks. Tweens put in a sequence stop running on
// their own and are played by it. The sequence is killed with its owner component.
class Sequence {
public:
    Sequence() = default;

    // After everything already in the sequence.
    Sequence& append(Tween tween);
    // At the same time as the tween or interval added last.
    Sequence& join(Tween tween);
    Sequence& insert(float atSeconds, Tween tween);
    Sequence& appendInterval(float seconds);
    // Moves everything already in the sequence later by `seconds`.
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float atSeconds, std::function<void()> callback);
    // Called once when the whole timeline has played.
    Sequence& onComplete(std::function<void()> callback);
    Sequence& setDelay(float seconds);
    Sequence& setUnscaled(bool unscaled = true);

    // Stops the sequence and its tweens; with `complete`, first plays everything to the end.
    void kill(bool complete = false);
    bool isActive() const;
    // Length of the timeline without the delay.
    float duration() const;

private:
    friend class Tweens;
    Sequence(Tweens* tweens, uint32_t index, uint32_t generation)
        : m_tweens(tweens), m_index(index), m_generation(generation) {}

    Tweens* m_tweens = nullptr;
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

} // namespace vexo
