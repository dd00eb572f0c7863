#!/usr/bin/env bash
# Peak memory of the real program: boots headless into the room and stays 600 frames
# (10 s of game time) with a fresh save, then prints the maximum resident set size.
# With --heaptrack it also records the heap (heaptrack must be installed) and prints its summary.
# Usage: tools/measure_memory.sh [build folder, default build-bench] [--heaptrack]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build-bench}"
[[ "$build" = /* ]] || build="$here/$build"
program="$build/bimbly"
[[ -x "$program" ]] || { echo "no program at $program (build the bimbly target first)" >&2; exit 2; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

/usr/bin/time -v "$program" --headless --draw-every-frame --frames 600 --data-dir "$data" 2> "$data/time.txt" > /dev/null
peak_kb=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$data/time.txt")
echo "peak RSS: ${peak_kb} kB ($((peak_kb / 1024)) MB)"

if [[ "${2:-}" == "--heaptrack" ]]; then
    command -v heaptrack > /dev/null || { echo "heaptrack is not installed" >&2; exit 2; }
    rm -rf "$data/save" && mkdir -p "$data/save"
    (cd "$data" && heaptrack -o "$data/heap" "$program" --headless --draw-every-frame --frames 600 --data-dir "$data/save" > /dev/null 2>&1)
    heaptrack_print "$data"/heap.*zst 2> /dev/null | grep -E '^(peak heap memory consumption|peak RSS|total memory leaked|calls to allocation functions)' || true
fi
