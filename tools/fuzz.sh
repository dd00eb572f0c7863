#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed time, a few side by side, and sums up
# executions, coverage and crashes per target. A crash does not stop its target: libFuzzer's
# fork mode keeps going and leaves each crashing input in BUILD/fuzz-artifacts/.
# Usage: tools/fuzz.sh BUILD [SECONDS] [PARALLEL]
set -uo pipefail

build=$1
seconds=${2:-60}
parallel=${3:-4}
logs="$build/fuzz-logs"
mkdir -p "$logs" "$build/fuzz-artifacts"

run_one() {
  local build=$1 seconds=$2 target=$3
  local dict=()
  # The readers of JSON text get a dictionary of its tokens and edge numbers.
  [ "$target" = wav ] || [ "$target" = kv_values ] || dict=(-dict="$FUZZ_DICT")
  "$build/fuzz/fuzz_$target" "${dict[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 \
    -max_total_time="$seconds" -artifact_prefix="$build/fuzz-artifacts/$target-" \
    "$build/fuzz-corpus/$target" > "$build/fuzz-logs/$target.log" 2>&1
}
export -f run_one
FUZZ_DICT="$(cd "$(dirname "$0")/.." && pwd)/fuzz/json.dict"
export FUZZ_DICT

targets=$(cd "$build/fuzz" && ls fuzz_* | grep -v '\.' | sed 's/^fuzz_//')
printf '%s\n' $targets | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ "$build" "$seconds" {}

status=0
printf '%-16s %12s %8s %8s %8s %8s\n' target executions exec/s cov ft crashes
for target in $targets; do
  log="$logs/$target.log"
  # Fork mode prints "#EXECS: cov: C ft: F corp: N exec/s E oom/timeout/crash: a/b/c time: ...".
  last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1)
  execs=$(sed -E 's/^#([0-9]+):.*/\1/' <<< "$last")
  cov=$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<< "$last")
  ft=$(sed -E 's/.* ft: ([0-9]+).*/\1/' <<< "$last")
  # Its own exec/s is that of the last job; the mean over the run says more.
  time=$(sed -E 's/.* time: ([0-9]+)s.*/\1/' <<< "$last")
  rate=$(( ${execs:-0} / (${time:-1} > 0 ? ${time:-1} : 1) ))
  crashes=$(sed -E 's/.*crash: [0-9]+\/[0-9]+\/([0-9]+).*/\1/' <<< "$last")
  printf '%-16s %12s %8s %8s %8s %8s\n' "$target" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "${crashes:-?}"
  [ "${crashes:-0}" = "0" ] || status=1
done
echo "crashing inputs, if any: $build/fuzz-artifacts/; logs: $logs/"
exit $status
