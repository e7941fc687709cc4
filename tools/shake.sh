#!/usr/bin/env bash
# The long run of tests/shake/ (see docs/shaking.md). Usage: tools/shake.sh [FIRST_SEED [LAST_SEED [TEST_PATTERN]]]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

first=${1:-1}
last=${2:-${1:-20}}
pattern=${3:-.}
jobs=${JOBS:-$(nproc)}
export program=build/shake/bin/game_tests logs=build/shake/logs

cmake --preset shake > /dev/null
cmake --build --preset shake --parallel "$jobs"
rm -rf "$logs"
mkdir -p "$logs"

# Prints "SEED TEST" for each run. The long day has little chance in it, so one seed is enough.
list_runs() {
    local tests
    tests=$("$program" --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^ / { print suite $1 }' | grep -E "$pattern")
    for seed in $(seq "$first" "$last"); do
        for test in $tests; do
            if [[ $test != LongDay.* || $seed == "$first" ]]; then echo "$seed $test"; fi
        done
    done
}

# A run that takes half an hour counts as hung.
run() {
    local log=$logs/$2.$1.log
    if ! ORLAMUND_SHAKE_LONG=1 ORLAMUND_SHAKE_SEED=$1 timeout 30m "$program" --gtest_filter="$2" &> "$log"; then
        echo "FAILED with seed $1: $2 (see $log)"
        return 1
    fi
}
export -f run

status=0
list_runs | xargs --max-procs "$jobs" --max-lines=1 bash -c 'run "$@"' run || status=1
awk '$1 == "tally" { count = $2; $1 = $2 = ""; sum[$0] += count }
     END { for (what in sum) printf "%9d%s\n", sum[what], what }' "$logs"/*.log | sort -k2
exit "$status"
