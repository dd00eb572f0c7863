#!/usr/bin/env bash
# Runs one phase of the build or the tests and says how long it took, so a slow step shows in
# every run. Usage: tools/phase.sh LOG NAME COMMAND...  (LOG collects the lines for a summary;
# tools/phase.sh LOG --summary prints them.)
set -uo pipefail

log=$1
name=$2
shift 2
if [ "$name" = --summary ]; then
  echo "== where the time went"
  cat "$log" 2>/dev/null
  exit 0
fi
start=$(date +%s.%N)
"$@"
status=$?
seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
line=$(printf 'phase %-22s %7.1f s%s' "$name" "$seconds" "$([ $status -eq 0 ] || echo "  (failed: exit $status)")")
echo "== $line"
mkdir -p "$(dirname "$log")" && echo "$line" >> "$log"
exit $status
