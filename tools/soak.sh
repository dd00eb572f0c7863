#!/usr/bin/env bash
# Long random play: several monkey seeds side by side (one of them drawing every frame), then
# what they did in sum. Fails when a run crashed or a sanitizer spoke.
# Usage: tools/soak.sh PROGRAM [FRAMES_PER_SEED] [SEEDS]
set -uo pipefail

program=$1
frames=${2:-600000}
seeds=${3:-8}
work=$(mktemp -d -t bimbly-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT

start=$(date +%s)
for seed in $(seq 1 "$seeds"); do
  args=(--headless --no-render --monkey "$seed" --frames "$frames")
  # Drawing costs about thirty times more; one seed draws, over fewer frames.
  [ "$seed" -eq 1 ] && args=(--headless --draw-every-frame --monkey "$seed" --frames $((frames / 30)))
  ( "$program" "${args[@]}" --data-dir "$work/data-$seed" > "$work/$seed.out" 2>&1
    echo $? > "$work/$seed.rc" ) &
done
wait
seconds=$(( $(date +%s) - start ))

total_frames=0 total_actions=0 total_events=0 crashes=0 reports=0
declare -A scenes=()
for seed in $(seq 1 "$seeds"); do
  out="$work/$seed.out"
  rc=$(cat "$work/$seed.rc")
  line=$(grep '^monkey: ' "$out" | tail -1)
  found=$(grep -c -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out")
  echo "seed $seed: exit $rc, ${line#monkey: }, sanitizer reports $found"
  if [ "$rc" -ne 0 ] || [ -z "$line" ]; then
    crashes=$((crashes + 1))
    tail -40 "$out"
  fi
  reports=$((reports + found))
  read -r _ _ f _ a _ e _ s <<< "$line"
  total_frames=$((total_frames + ${f:-0}))
  total_actions=$((total_actions + ${a:-0}))
  total_events=$((total_events + ${e:-0}))
  IFS=, read -r -a names <<< "${s:-}"
  for n in "${names[@]}"; do scenes[$n]=1; done
done

echo "soak: $seeds seeds, $total_frames frames, $total_actions actions, $total_events events," \
     "scenes reached: ${!scenes[*]}, $seconds s, crashes $crashes, sanitizer reports $reports"
[ "$crashes" -eq 0 ] && [ "$reports" -eq 0 ]
