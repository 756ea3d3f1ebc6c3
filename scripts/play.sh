#!/usr/bin/env bash
# Starts the game: in a window where there is a display, otherwise it says how to play
# without one and starts the headless driver. Never fails just for want of a display.
#   scripts/play.sh [VEXO [OPTION...]]    the options go to the game (make play ARGS="...")
set -u
binary="${1:-build/release/vexo}"
shift || true
no_window_status=3 # what vexo returns when it cannot open a window
explained=0

if [ ! -x "$binary" ]; then
  echo "vexo: $binary is not built; run 'make release' first." >&2
  exit 1
fi

if why_not="$("$binary" --has-window 2>&1)"; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "$binary" "$@"
    status=$?
    # Any other status is the game's own: a window opened and closed, or it failed.
    # Without a window vexo has said itself how else to play.
    [ "$status" -ne "$no_window_status" ] && exit "$status"
    explained=1
  else
    echo "vexo: no display found (DISPLAY and WAYLAND_DISPLAY are unset)."
    echo "vexo: to play in a window on a virtual display:"
    echo "        xvfb-run -s '-screen 0 1280x720x24' $binary $*"
  fi
elif [ "$why_not" = "no window: no renderer" ]; then
  echo "vexo: this build has no window (configured with VEXO_BUILD_WINDOW=OFF)."
else
  # Built with a window whose module did not load (missing or broken beside the binary).
  echo "vexo: $why_not; 'make release' builds the window again."
fi

[ "$explained" -eq 0 ] && echo "vexo: to drive the game by commands instead: $binary --headless (commands in the README)."
if [ -t 0 ]; then
  echo "vexo: starting the headless driver now; type commands, Ctrl-D to end."
  exec "$binary" --headless "$@"
fi
echo "vexo: no terminal to type commands in, so nothing is started."
exit 0
