#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the driver buys medipacks in the
# store or claims rewards (the daily bonus, the daily spin, daily tasks, achievements),
# one kind after the other, then checks the stored pairs after each kill: every purchase
# took its price and gave its pack, every claim stored its mark and its grant, or neither,
# and the file passes SQLite's integrity check. The kinds are in scripts/kill_loop_kinds.sh.
#   scripts/kill_loop.sh [KILLS] [VEXO] [SEED]
# KILLS defaults to 1000, VEXO to build/debug/vexo. Exit status 1 on the first broken pair.
set -euo pipefail

kills=${1:-1000}
vexo=${2:-build/debug/vexo}
seed=${3:-20261223}
kinds=(purchase bonus spin task achievement)

# shellcheck source=scripts/kill_loop_kinds.sh
source "$(dirname "${BASH_SOURCE[0]}")/kill_loop_kinds.sh"

RANDOM=$seed
work=$(mktemp -d "${TMPDIR:-/tmp}/vexo-kill-loop-XXXXXX")
trap 'rm -rf "$work"' EXIT
claim_resources="$work/claim-resources"
write_claim_content "$claim_resources"

declare -A kill_count stored_count
for kind in "${kinds[@]}"; do
  mkdir -p "$work/$kind/data"
  "prepare_$kind" "$work/$kind"
  kill_count[$kind]=0
  stored_count[$kind]=0
done

for ((kill = 1; kill <= kills; kill++)); do
  kind=${kinds[$(((kill - 1) % ${#kinds[@]}))]}
  dir="$work/$kind"
  # shellcheck disable=SC2046
  "$vexo" --headless $("args_$kind" "$dir") --data-dir "$dir/data" --seed "$((seed + kill))" \
    --script "$dir/run.txt" >/dev/null 2>"$dir/stderr.txt" &
  pid=$!
  # From the start-up (nothing done yet) to well into the purchases or claims.
  sleep "$((RANDOM % 2)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  check=$(sqlite3 -batch -noheader "file:$dir/data/prefs.db?mode=ro" "PRAGMA integrity_check")
  result=$("check_$kind" "$dir")
  if [[ "$check" != ok || "$result" == broken* || -z "$result" ]]; then
    echo "kill $kill ($kind): integrity '$check', ${result:-nothing stored}" >&2
    kept="${TMPDIR:-/tmp}/vexo-kill-loop-broken-$kill"
    cp -r "$dir" "$kept"
    echo "kept in $kept" >&2
    exit 1
  fi
  kill_count[$kind]=$((kill_count[$kind] + 1))
  # Purchases add up in one store; each claim run starts its rounds on an empty store.
  if [[ $kind == purchase ]]; then
    stored_count[$kind]=$result
  else
    stored_count[$kind]=$((stored_count[$kind] + result))
  fi
done

# Per kind: its kills, and the purchases or claims found stored after them (the purchases
# of the whole loop; for claims the sum over the kills of what the killed run had stored).
summary=""
for kind in "${kinds[@]}"; do
  summary+=", $kind ${kill_count[$kind]} kills / ${stored_count[$kind]} stored"
done
echo "kill loop: $kills kills$summary; 0 pairs broken, integrity ok after every kill"
