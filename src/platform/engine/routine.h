#pragma once
// Routines: C++20 coroutines that belong to a component and resume between frames.
//
//   Routine Spinner::spin(int turns) {
//       for (int i = 0; i < turns; ++i) {
//           rotate();
//           co_await seconds(0.2f);
//       }
//   }
//   startRoutine(spin(3));          // or startRoutine("Spin", spin(3)) to stop it by name
//
// A lambda coroutine's captures die with the lambda: give a routine what it needs as
// by-value parameters (a member function's `this` is fine: the routine dies with its
// component).
#include <coroutine>
#include <functional>
#include <string>

namespace vexo {

class RoutineRunner;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The runner starts the body, so it can first attach the routine to its owner.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to whoever will run it.
    Handle release() {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(m_handle); }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle = nullptr;
};

// What a suspended routine waits for. The runner checks it in the routine phase of each frame.
struct RoutineWait {
    enum class Kind { None, GameTime, UnscaledTime, NextFrame, Until };
    Kind kind = Kind::None;
    double wakeAt = 0.0;          // GameTime / UnscaledTime
    long long afterFrame = 0;     // resume only in a later frame than this one
    std::function<bool()> predicate; // Until
};

namespace detail {
void setWait(Routine::Handle handle, RoutineWait wait);
double routineGameTime(Routine::Handle handle);
double routineUnscaledTime(Routine::Handle handle);
long long routineFrame(Routine::Handle handle);
} // namespace detail

// Waits `s` seconds of game time: a time scale of 0 holds the routine.
struct seconds {
    float duration;
    explicit seconds(float s) : duration(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::GameTime;
        w.wakeAt = detail::routineGameTime(h) + duration;
        w.afterFrame = detail::routineFrame(h);
        detail::setWait(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

// Waits `s` seconds of unscaled time: runs on while the game is paused.
struct secondsRealtime {
    float duration;
    explicit secondsRealtime(float s) : duration(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::UnscaledTime;
        w.wakeAt = detail::routineUnscaledTime(h) + duration;
        w.afterFrame = detail::routineFrame(h);
        detail::setWait(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase.
struct nextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::NextFrame;
        w.afterFrame = detail::routineFrame(h);
        detail::setWait(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which `predicate` holds.
struct until {
    std::function<bool()> predicate;
    explicit until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Until;
        w.afterFrame = detail::routineFrame(h);
        w.predicate = std::move(predicate);
        detail::setWait(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

} // namespace vexo
