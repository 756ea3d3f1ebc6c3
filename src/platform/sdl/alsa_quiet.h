#pragma once
// ALSA prints its own errors on stderr while SDL probes for a sound card; on a machine
// without one that is a screenful of lines before the game's single "no sound device".

namespace vexo::sdl {

// Drops ALSA's library messages for the rest of the run. The game logs what it makes of
// the probe itself.
void silenceAlsaMessages();

} // namespace vexo::sdl
