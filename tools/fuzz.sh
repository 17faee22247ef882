#!/bin/sh
# Builds the libFuzzer targets with clang and AddressSanitizer in their own build folder
# and runs each for a while on its seed corpus.
# Usage: tools/fuzz.sh [seconds per target] [build folder]
#        BRISVALE_FUZZ_RUNS=10000000 tools/fuzz.sh     (a number of executions per target instead)
set -eu

seconds=${1:-180}
if [ -n "${BRISVALE_FUZZ_RUNS:-}" ]; then
    limit="-runs=$BRISVALE_FUZZ_RUNS"
else
    limit="-max_total_time=$seconds"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-"$root/build-fuzz"}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DBRISVALE_FUZZ=ON -DBRISVALE_BUILD_TESTS=OFF
cmake --build "$build" --target brisvale_PresetFileFuzzer brisvale_StateBlockFuzzer

status=0

# Longest input per target. A preset file holds about a kilobyte and a state block about two;
# four and thirty-two times that leave room for anything structurally new (the seeds reach 3 kB),
# while long JSON, whose object keys the framework's string pool keeps, only slows a run down.
run() {
    fuzzer=$1
    seeds=$2
    maximumLength=$3
    work="$build/fuzz-corpus/$seeds"
    mkdir -p "$work" "$build/fuzz-findings/$seeds"
    echo "== $fuzzer, $limit"
    # New inputs go to the work corpus; the seeds in the tree stay as they are.
    ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/brisvale_$fuzzer" \
        "$limit" -max_len="$maximumLength" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$build/fuzz-findings/$seeds/" -print_final_stats=1 \
        "$work" "$root/tests/fuzz/corpus/$seeds" || status=1
}

# A finding in one target does not stop the other.
run PresetFileFuzzer preset_file 4096
run StateBlockFuzzer state_block 65536
exit $status
