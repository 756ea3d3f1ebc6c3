#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the driver buys medipacks in the
# store, then checks the stored pair after each kill: every purchase took its price and
# gave its pack, or neither, and the file passes SQLite's integrity check.
#   scripts/kill_loop.sh [KILLS] [VEXO] [SEED]
# KILLS defaults to 1000, VEXO to build/debug/vexo. Exit status 1 on the first broken pair.
set -euo pipefail

kills=${1:-1000}
vexo=${2:-build/debug/vexo}
seed=${3:-20261223}
price=200
start_cash=100000000

RANDOM=$seed
work=$(mktemp -d "${TMPDIR:-/tmp}/vexo-kill-loop-XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"
store="$data/prefs.db"

# Purchases until killed: far more than any run lives through.
{
  echo "frames 2"
  echo "click MediPackClicked0"
  echo "frames 1"
  for _ in $(seq 1 20000); do
    echo "click MediPackBuyClicked"
    echo "frames 1"
  done
} >"$work/buy.txt"

printf 'frames 2\nset TotalCash int %d\nset MedicPackCount int 0\nquit\n' "$start_cash" |
  "$vexo" --headless --scene Store --data-dir "$data" --seed "$seed" >"$work/setup.out" 2>&1

stored() {
  sqlite3 -batch -noheader "file:$store?mode=ro" "SELECT value FROM prefs WHERE key = '$1'"
}

purchases=0
for ((kill = 1; kill <= kills; kill++)); do
  "$vexo" --headless --scene Store --data-dir "$data" --seed "$((seed + kill))" \
    --script "$work/buy.txt" >/dev/null 2>"$work/stderr.txt" &
  pid=$!
  # From the start-up (nothing bought yet) to well into the purchases.
  sleep "0.$(printf '%03d' $((RANDOM % 600 + 5)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  check=$(sqlite3 -batch -noheader "file:$store?mode=ro" "PRAGMA integrity_check")
  cash=$(stored TotalCash)
  packs=$(stored MedicPackCount)
  if [[ "$check" != ok || -z "$cash" || -z "$packs" || $((cash + packs * price)) -ne $start_cash ]]; then
    echo "kill $kill: broken store: integrity '$check', TotalCash '$cash', MedicPackCount '$packs'" >&2
    cp -r "$data" "${TMPDIR:-/tmp}/vexo-kill-loop-broken-$kill"
    echo "kept in ${TMPDIR:-/tmp}/vexo-kill-loop-broken-$kill" >&2
    exit 1
  fi
  purchases=$packs
done
echo "kill loop: $kills kills, $purchases purchases stored, 0 pairs broken, integrity ok after every kill"
