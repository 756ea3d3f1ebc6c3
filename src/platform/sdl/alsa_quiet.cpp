/*
 * Replaces ALSA's library-wide error handler with one that discards what it is given.
 */
#include "platform/sdl/alsa_quiet.h"

#include <alsa/asoundlib.h>

namespace vexo::sdl {

namespace {
void dropMessage(const char*, int, const char*, int, const char*, ...) {}
} // namespace

void silenceAlsaMessages() { snd_lib_error_set_handler(&dropMessage); }

} // namespace vexo::sdl
