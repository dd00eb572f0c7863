#!/usr/bin/env bash
# Remakes the README's pictures (make screenshots): short headless visits of the game, each
# shot at 640x360 to keep the repository small. Positions are fractions of the screen, y up.
#   readme_screenshots.sh PROGRAM OUT_DIR
set -euo pipefail
program=$(realpath "$1")
out=$2
speech=$(dirname "$(realpath "$0")")/../tests/e2e/data/speech.wav
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# One visit from a fresh save: PROGRAM's arguments after the picture's name and its frame.
shoot() {
  local name=$1 frame=$2
  shift 2
  rm -rf "$work/data"
  "$program" --headless --lang en --size 640x360 --frames $((frame + 1)) --data-dir "$work/data" \
    --screenshot "$frame:$out/$name.png" "$@" > "$work/log.txt" 2>&1 || { cat "$work/log.txt" >&2; exit 1; }
  echo "$out/$name.png"
}
tap() { printf '{"t": %s, "touch": "down", "x": %s, "y": %s}, {"t": %s, "touch": "up", "x": %s, "y": %s}' "$1" "$2" "$3" "$(awk -v t="$1" 'BEGIN { printf "%.1f", t + 0.1 }')" "$2" "$3"; }

# At home, the first-run gift taken; he listens to a child's words (then says them back).
echo "[$(tap 4.0 0.5 0.3)]" > "$work/home.json"
shoot listening 480 --script "$work/home.json" --mic "$speech@6"

# In the bathroom: the brush from its cup, paste from the tube, small strokes on his teeth.
{
  echo "[$(tap 3.0 0.6875 0.424), $(tap 4.0 0.309 0.424),"
  echo ' {"t": 5.5, "touch": "down", "x": 0.24, "y": 0.264}'
  awk 'BEGIN { i = 0; for (t = 5.55; t < 12; t += 0.05) { printf ", {\"t\": %.2f, \"touch\": \"move\", \"x\": %.4f, \"y\": %.4f}\n", t, 0.5 + 0.008 * sin(i * 0.9), 0.505 + 0.004 * cos(i * 0.9); i++ } }'
  echo ']'
} > "$work/brush.json"
shoot brushing 660 --scene Brushing --script "$work/brush.json"

# The information panel's privacy page asks a grown-up first.
echo "[$(tap 4.0 0.5 0.3), $(tap 5.5 0.227 0.8), $(tap 7.0 0.5 0.453)]" > "$work/gate.json"
shoot grown-up 540 --script "$work/gate.json"
