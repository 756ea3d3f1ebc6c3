#!/usr/bin/env bash
# Starts the game: in a window where there is a display, otherwise explains the other ways to play.
set -u
binary="$1"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && "$binary" --has-window >/dev/null 2>&1; then
  exec "$binary"
fi
if ! "$binary" --has-window >/dev/null 2>&1; then
  echo "vexo: this build has no window yet; starting the headless driver instead."
else
  echo "vexo: no display found. To play in a window without one: xvfb-run -s '-screen 0 1280x720x24' $binary"
  echo "vexo: starting the headless driver; type commands (see README), Ctrl-D to end."
fi
exec "$binary" --headless
