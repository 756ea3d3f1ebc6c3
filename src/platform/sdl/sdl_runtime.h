#pragma once
// Scoped start-up of SDL subsystems and SDL_ttf. Both are reference-counted by SDL, so a
// window and an off-screen renderer may each hold their own.
#include <cstdint>
#include <string>

namespace vexo::sdl {

class Subsystems {
public:
    // SDL_INIT_* flags; a failure is logged and leaves ok() false.
    explicit Subsystems(uint32_t flags);
    ~Subsystems();
    Subsystems(const Subsystems&) = delete;
    Subsystems& operator=(const Subsystems&) = delete;

    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }

private:
    uint32_t m_flags;
    bool m_ok = false;
    std::string m_error;
};

class TtfLibrary {
public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;

    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

} // namespace vexo::sdl
