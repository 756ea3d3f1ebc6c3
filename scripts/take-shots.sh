#!/usr/bin/env bash
# Takes the README's pictures from the build at hand, so they show today's game:
#   scripts/take-shots.sh [VEXO] [FOLDER]     (defaults: build/release/vexo, docs/shots)
# Each scripts/shots/NAME.txt is a driver script run headless with seed 1 on a fresh data
# folder. In it, "@SHOTS@" stands for FOLDER, a line "# options: ..." gives launch options,
# and "@include FILE" takes in FILE's lines up to its first "shot" (where an example takes its
# own picture), so a picture follows the example that plays to it.
set -euo pipefail
cd "$(dirname "$0")/.."
vexo="${1:-build/release/vexo}"
out="${2:-docs/shots}"

if [ ! -x "$vexo" ]; then
  echo "take-shots: $vexo is not built; run 'make release' first." >&2
  exit 1
fi
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failed=0
for script in scripts/shots/*.txt; do
  name="$(basename "$script" .txt)"
  expanded="$work/$name.txt"
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in
      "@include "*)
        sed '/^shot /,$d' "${line#@include }" ;;
      *)
        printf '%s\n' "${line//@SHOTS@/$out}" ;;
    esac
  done <"$script" >"$expanded"
  options="$(sed -n 's/^# options: //p' "$script" | head -n 1)"
  # shellcheck disable=SC2086 # the options are words on purpose
  if "$vexo" --headless --seed 1 $options --data-dir "$work/$name-data" \
      --script "$expanded" >"$work/$name.out" 2>&1; then
      echo "take-shots: $name: $(grep -o "@SHOTS@/[^ ]*" "$script" | sed "s|@SHOTS@/||" | tr "\n" " ")"
  else
    echo "take-shots: $name failed; its answers:" >&2
    grep -n 'error' "$work/$name.out" >&2 || tail -n 20 "$work/$name.out" >&2
    failed=1
  fi
done
exit "$failed"
