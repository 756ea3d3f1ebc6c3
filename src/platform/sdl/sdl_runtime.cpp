/*
 * Starts SDL subsystems and SDL_ttf in constructors and stops them in destructors, but only after
 * a start that succeeded, so a failed one never takes away a count that another holder still
 * needs.
 */
#include "platform/sdl/sdl_runtime.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/base/log.h"

namespace vexo::sdl {

Subsystems::Subsystems(uint32_t flags) : m_flags(flags) {
    m_ok = SDL_InitSubSystem(flags) == 0;
    if (!m_ok) {
        m_error = SDL_GetError();
        Debug::logError("vexo :: SDL could not start: " + m_error);
    }
}

Subsystems::~Subsystems() {
    if (m_ok)
        SDL_QuitSubSystem(m_flags);
}

TtfLibrary::TtfLibrary() {
    m_ok = TTF_Init() == 0;
    if (!m_ok)
        Debug::logError(std::string("vexo :: SDL_ttf could not start, texts are not drawn: ") + TTF_GetError());
}

TtfLibrary::~TtfLibrary() {
    if (m_ok)
        TTF_Quit();
}

} // namespace vexo::sdl
