#!/usr/bin/env bash
# Plays an installed copy of the game the way the desktop's menu starts it (by name from the
# PATH, from a folder of no importance) and checks that it played its installed content: every
# file of assets/ is there, the log names the installed folder and misses nothing, and the room
# was drawn.
#   check_install.sh PROGRAM INSTALLED_CONTENT SOURCE_ASSETS
set -euo pipefail
program=$(realpath "$1")
installed=$(realpath "$2")
source=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

diff <(cd "$source" && find . -type f | sort) <(cd "$installed" && find . -type f | sort) \
  || fail "the installed content is not the same set of files as $source"

# Each scene of the table boots with all it needs; the room is drawn.
scenes=$("$program" --help | sed -n 's/.*--scene NAME.*(\(.*\))$/\1/p' | tr -d ',')
[ -n "$scenes" ] || fail "no scene names in --help"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
run() {
  PATH="$(dirname "$program"):$PATH" "$(basename "$program")" --headless --data-dir "$work/data" "$@" \
    > "$work/out.txt" 2>&1 || fail "$(basename "$program") $* failed: $(cat "$work/out.txt")"
}
run --frames 130 --size 320x180 --screenshot 120:"$work/room.png"
for scene in $scenes; do run --no-render --frames 90 --scene "$scene"; done

log="$work/data/bimbly.log"
grep -qF "content from $installed" "$log" || fail "the program did not read $installed: $(grep 'content from' "$log")"
# Warnings about content; the microphone is off in every headless run.
if grep -E '\[(warning|error)\] (assets|audio|figure|i18n|ui|render|anim|particles|dialog): ' "$log" | grep -v 'microphone off'; then
  fail "the installed program missed some of its content (above)"
fi
colours=$(python3 "$here/count_png_colours.py" "$work/room.png")
[ "$colours" -ge 500 ] || fail "the room came out nearly blank ($colours colours)"
echo "installed program OK: $installed, scenes: $scenes, room with $colours colours"
