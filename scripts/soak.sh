#!/usr/bin/env bash
# Random clicks and keys for GAME_SECONDS of game time from a fresh data folder:
#   scripts/soak.sh [GAME_SECONDS] [VEXO] [SEED]   (7200 s, build/debug/vexo, 1)
set -u
here="$(cd "$(dirname "$0")" && pwd)"
exec python3 "$here/soak.py" "${1:-7200}" "${2:-build/debug/vexo}" "${3:-1}"
