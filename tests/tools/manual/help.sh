#!/bin/sh
# A program's --help with a few kinds of option, for the manual page check's own test.
cat <<'HELP'
Usage: toy [options]
  --fullscreen            play full screen
  --fps N                 frames per second (default 60)
  --data-dir DIR          where the save lives, e.g. ~/.local/share/toy-game
  -q                      quiet
  --help, -h, --version
HELP
