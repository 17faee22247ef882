#!/bin/sh
# Starts many processes at the same moment, all constructing a processor on one shared
# Documents folder, round after round, and checks that each one loaded sound presets and
# that the folder ends up whole.
# Usage: race-preset-folder.sh <racer> <golden folder> [processes] [rounds] [constructions]
set -u

racer=$1
golden=$2
processes=${3:-8}
rounds=${4:-25}
constructions=${5:-10}

home=$(mktemp -d /tmp/brisvale-race-XXXXXX)
trap 'rm -rf "$home"' EXIT
export HOME="$home"
unset XDG_DOCUMENTS_DIR XDG_CONFIG_HOME
folder="$home/Documents/KelvaneStudio_Brisvale"

expected_directions() {
    for n in 1 2 3 4 5 6 7 8 9; do
        printf '%s\n' "$folder/factory_presets_$n.kvndd"
    done
}

failures=0
round=1

while [ "$round" -le "$rounds" ]; do
    # Each round starts from a different state of the folder.
    case $((round % 5)) in
        0) rm -rf "$folder" ;;
        1) rm -f "$folder/directions.kvndir" ;;
        2) expected_directions | head -n 8 > "$folder/directions.kvndir" ;;
        3) expected_directions | sed "4s|.*|$folder/deleted.kvndd|" > "$folder/directions.kvndir" ;;
        4) printf 'torn' > "$folder/factory_presets_2.kvndd"; : > "$folder/factory_presets_7.kvndd" ;;
    esac

    # All processes start their constructions at the same moment, a little from now.
    start=$(( $(date +%s%3N) + 300 ))
    pids=""
    i=0
    while [ "$i" -lt "$processes" ]; do
        "$racer" "$start" "$constructions" &
        pids="$pids $!"
        i=$((i + 1))
    done

    for pid in $pids; do
        if ! wait "$pid"; then
            echo "round $round: process $pid failed"
            failures=$((failures + 1))
        fi
    done

    for n in 1 2 3 4 5 6 7 8 9; do
        if ! cmp -s "$folder/factory_presets_$n.kvndd" "$golden/factory_presets_$n.kvndd"; then
            echo "round $round: factory_presets_$n.kvndd differs from its golden file"
            failures=$((failures + 1))
        fi
    done

    if ! expected_directions | cmp -s - "$folder/directions.kvndir"; then
        echo "round $round: directions.kvndir does not name the nine factory files"
        failures=$((failures + 1))
    fi

    round=$((round + 1))
done

echo "$rounds rounds of $processes processes, $failures failures"
[ "$failures" -eq 0 ]
