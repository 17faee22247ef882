#!/usr/bin/env bash
# Times the chain with every stage on, and its bare baseline (two bare delay lines and two bare
# framework convolutions), once built on FFTW and once on the framework's own FFT. The two builds
# run in alternation, round after round, so that both see the same machine; the table holds the
# medians of the rounds, side by side with their ratios.
# Usage: tools/benchmark/compare-fft.sh [seconds of audio per case, 20] [rounds, 5] [build folder]
set -euo pipefail

seconds=${1:-20}
rounds=${2:-5}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${3:-${BRISVALE_BUILD_DIR:-$root/build}}

# The built-in variant exists only in a build folder that found FFTW.
cmake --build "$build" --target brisvale_benchmark brisvale_benchmark_builtin_fft

fftw=$build/tools/benchmark/brisvale_benchmark
builtin=$build/tools/benchmark/brisvale_benchmark_builtin_fft
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT

for ((round = 1; round <= rounds; ++round)); do
    # Neither build always goes first.
    if ((round % 2)); then order=("$fftw" "$builtin"); else order=("$builtin" "$fftw"); fi

    for program in "${order[@]}"; do
        "$program" "$seconds" --csv --only bare-reverbs,every-stage >>"$rows"
    done

    echo "round $round of $rounds done" >&2
done

# Lines: fft,rate,block,scenario,cpu seconds,audio seconds
awk -F, -v rounds="$rounds" -v seconds="$seconds" '
    function median(key,    n, i, j, v, sorted) {
        n = count[key]
        for (i = 1; i <= n; ++i) {
            v = value[key, i]
            for (j = i - 1; j >= 1 && sorted[j] > v; --j)
                sorted[j + 1] = sorted[j]
            sorted[j + 1] = v
        }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    {
        key = $1 SUBSEP $2 SUBSEP $3 SUBSEP $4
        value[key, ++count[key]] = 100 * $5 / $6
        if (!(($2 SUBSEP $3) in seen)) { seen[$2 SUBSEP $3] = 1; cases[++ncases] = $2 SUBSEP $3 }
    }
    END {
        printf "CPU %% of one core, median of %d rounds of %s s of audio per case\n", rounds, seconds
        printf "chain = every stage on (EQs swept, pan, reverb type 3 on both lines); bare = two bare delay lines + two bare convolutions\n\n"
        printf "%-6s %-6s %12s %12s %14s %12s %12s %16s\n", "rate", "block", "chain FFTW", "chain built", "FFTW/built-in",
               "bare FFTW", "bare built", "chain/bare FFTW"
        for (c = 1; c <= ncases; ++c) {
            split(cases[c], rb, SUBSEP)
            chainFftw = median("FFTW" SUBSEP cases[c] SUBSEP "every-stage")
            chainBuilt = median("built-in" SUBSEP cases[c] SUBSEP "every-stage")
            bareFftw = median("FFTW" SUBSEP cases[c] SUBSEP "bare-reverbs")
            bareBuilt = median("built-in" SUBSEP cases[c] SUBSEP "bare-reverbs")
            printf "%-6s %-6s %11.3f%% %11.3f%% %13.2fx %11.3f%% %11.3f%% %15.2fx\n", rb[1], rb[2], chainFftw, chainBuilt,
                   chainFftw / chainBuilt, bareFftw, bareBuilt, chainFftw / bareFftw
        }
    }' "$rows"
