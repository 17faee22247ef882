#!/usr/bin/env bash
# Loads the freshly built bundle into Ardour 7 headlessly (Dummy backend, temporary HOME): one
# process creates a session with the plug-in, edits parameters, rolls and saves; a new process
# reopens the session and checks the values (one process cannot load a second session cleanly);
# a third changes the engine's buffer size while the plug-in plays. Then, at 48 and 96 kHz, a
# session whose track holds a click played through the plug-in with its main bypass on: Ardour
# must read a latency of 0 for the plug-in, and Ardour's own exporter (run twice) must put the
# click where the track has it; a latency the plug-in reports but does not have shifts it early.
# Last, at 48 kHz, clicks through slot 2 with both reverbs and the LFOs running: two exports of
# the saved session, each by a new exporter process, must be the same from the first sample.
# Ardour's own crashes (a process killed by a signal) are made again, each with a note; see
# runHalf and exportSession.
# Usage: run-ardour-test.sh <path to the built .vst3 bundle>
set -u

bundle=${1:?usage: run-ardour-test.sh <bundle.vst3>}
scripts=$(cd "$(dirname "$0")" && pwd)
ardourLua=${BRISVALE_ARDOUR_LUA:-ardour7-lua}
ardourExport=${BRISVALE_ARDOUR_EXPORT:-ardour7-export}
scanner=${BRISVALE_ARDOUR_SCANNER:-/usr/lib/ardour7/ardour-vst3-scanner}
limit=${BRISVALE_ARDOUR_TIMEOUT:-120}
# seconds an export may take to start rendering once it has named its file (see exportOnce)
exportStall=${BRISVALE_ARDOUR_EXPORT_STALL:-15}
exportAttempts=6
luaAttempts=3

if ! command -v "$ardourLua" >/dev/null || ! command -v "$ardourExport" >/dev/null || [ ! -x "$scanner" ]; then
    echo "Ardour 7 (ardour7-lua, ardour7-export, ardour-vst3-scanner) is not installed: skipped"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/brisvale-ardour-XXXXXX")
if [ -z "${BRISVALE_KEEP_ARDOUR_FILES:-}" ]; then
    trap 'rm -rf "$work"' EXIT
else
    echo "keeping $work"
fi

export HOME=$work/home
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_DOCUMENTS_DIR

# Ardour 7.3 adds its port resampler's latency (16 samples at its default quality) to the ports'
# latency in some processes and not in others: two exporter processes of one saved session were
# seen to compensate 272 and 256 samples of output latency. The position the plug-in is told for
# each sample, and with it every tempo-locked LFO, then moves by 16 samples between the exports.
# Without vari-speed (a resampler quality of 0) Ardour adds no such latency anywhere.
mkdir -p "$HOME/.config/ardour7"
cat >"$HOME/.config/ardour7/config" <<'CONFIG'
<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="port-resampler-quality" value="0"/>
  </Config>
</Ardour>
CONFIG
session=$work/session
# common.sessionName, which the exporter is given
sessionName=brisvale
log=$work/log
passed=0
failed=0

# Counts one result and prints it.
record()
{
    if [ "$1" = PASS ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    echo "$1: $2"
}

# Whether a status is that of a process killed by a signal of its own: glibc's abort (134) or a
# segmentation fault (139), say. Not 124 or 137: the time limit stopped it.
killedBySignal()
{
    [ "$1" -gt 128 ] && [ "$1" -ne 137 ]
}

# Runs one ardour7-lua script on a session folder (and any further arguments) and counts the
# PASS/FAIL lines it prints; a status other than 0 (an abort on the way out included) is a failure
# of its own. Ardour 7.3 now and then corrupts its own heap or crashes in its own process thread,
# with or without any plug-in (seen most while the engine changes its buffer size): a run killed by
# a signal that had failed no check is made again, up to $luaAttempts times, and only the checks of
# the run that ends count. Returns 0 when the script ran to its end.
runHalf()
{
    local what=$1 script=$2 folder=$3 status attempt statuses=
    shift 3

    for attempt in $(seq "$luaAttempts"); do
        # a script that makes its session folder starts it afresh
        case $script in create-*|buffer-size.lua) rm -rf "$folder" ;; esac
        timeout -k 10 "$limit" stdbuf -oL "$ardourLua" "$scripts/$script" "$scripts" "$folder" "$@" </dev/null >"$log" 2>&1
        status=$?
        statuses="$statuses${statuses:+, }$status"

        if ! killedBySignal "$status" || grep -q '^FAIL: ' "$log" || [ "$attempt" -eq "$luaAttempts" ]; then
            break
        fi

        echo "note: $what: ardour7-lua killed by signal $((status - 128)) (status $status) after" \
             "$(grep -c '^PASS: ' "$log") passed checks, attempt $attempt of $luaAttempts: $(tail -n 1 "$log")"
    done

    grep -E '^(PASS|FAIL): ' "$log"
    passed=$((passed + $(grep -c '^PASS: ' "$log")))
    failed=$((failed + $(grep -c '^FAIL: ' "$log")))

    if [ "$status" -ne 0 ] || grep -q '^Error: ' "$log"; then
        local detail=
        [ "$status" -eq 124 ] && detail=" (timed out)"
        [ "$attempt" -gt 1 ] && detail="$detail (statuses $statuses)"
        record FAIL "$what: ardour7-lua exited with status $status$detail"
        echo "---- ardour7-lua output ----"
        cat "$log"
        echo "----"
        return 1
    fi
}

# One run of the exporter, under the usual time limit (which also holds should this script be
# stopped); its status, or 124 when it was stopped. Ardour 7.3's exporter names its file, then its
# export start takes the engine's process lock and waits for the butler, which may still be waiting
# for that lock to finish the work queued while the session loaded: now and then it never starts
# rendering (about one run in ten here, at either rate, with or without any plug-in). A run that
# has not started rendering $exportStall s after naming its file (normally a fraction of a second
# later) is stopped, and exportSession makes it again.
exportOnce()
{
    local folder=$1 output=$2 pid announced=

    timeout -k 10 "$limit" stdbuf -oL "$ardourExport" -b float -o "$output" "$folder" "$sessionName" \
        </dev/null >"$log" 2>&1 &
    pid=$!

    while kill -0 "$pid" 2>/dev/null; do
        if grep -q 'Exporting' "$log"; then
            announced=
        elif grep -q '^\* Writing' "$log"; then
            announced=${announced:-$SECONDS}
        fi

        if [ -n "$announced" ] && [ $((SECONDS - announced)) -ge "$exportStall" ]; then
            # timeout passes the signal on, and kills what does not end
            kill -TERM "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            return 124
        fi
        sleep 0.2
    done

    wait "$pid" 2>/dev/null
}

# Renders a session's range with Ardour's own exporter, in 32-bit float, and says whether a run
# ended on its own. Debian's exporter now and then corrupts its own heap, with or without any
# plug-in, and glibc aborts it: at teardown after a complete file, or while it closes the file,
# leaving one cut short or whose header says 0 samples. A run killed by a signal is made again, as
# a stalled one (124, or 137 when the time limit had to kill it) is, within the same attempts: its
# file is not judged. A run that ended on its own is judged by its file, by the check that follows.
exportSession()
{
    local what=$1 folder=$2 output=$3 status attempt statuses=

    for attempt in $(seq "$exportAttempts"); do
        rm -f "$output"
        exportOnce "$folder" "$output"
        status=$?
        statuses="$statuses${statuses:+, }$status"

        if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
            echo "note: $what: ardour7-export stopped, attempt $attempt of $exportAttempts" \
                 "($(stat -c %s "$output" 2>/dev/null || echo 0) bytes written)"
        elif killedBySignal "$status"; then
            echo "note: $what: ardour7-export killed by signal $((status - 128)) (status $status)," \
                 "attempt $attempt of $exportAttempts"
        else
            break
        fi
    done

    if [ "$status" -eq 124 ] || [ "$status" -gt 128 ]; then
        rm -f "$output"
        record FAIL "$what: no ardour7-export run ended on its own in $exportAttempts attempts (statuses $statuses)"
        cat "$log"
        return 1
    fi

    if [ "$status" -ne 0 ] || [ ! -s "$output" ]; then
        echo "note: $what: ardour7-export exited with status $status"
        [ -s "$output" ] || cat "$log"
    fi
}

# A bundle must be named after its module: a copy kept under another name is installed under its own.
module=$(find "$bundle/Contents/x86_64-linux" -maxdepth 1 -name '*.so' -print -quit 2>/dev/null)
if [ -n "$module" ]; then
    installed=$HOME/.vst3/$(basename "$module" .so).vst3
else
    installed=$HOME/.vst3/$(basename "$bundle")
fi
mkdir -p "$HOME/.vst3"
cp -r "$bundle" "$installed"

# Ardour trusts a cache entry only when it is strictly newer than the module, and the scanner
# stamps it with the module's own time: age the module first, then freshen the cache.
find "$installed" -name '*.so' -exec touch -d '-1 minute' {} +
LD_LIBRARY_PATH=/usr/lib/ardour7 timeout -k 10 "$limit" "$scanner" -f "$installed" </dev/null >"$log" 2>&1
status=$?

if [ "$status" -eq 0 ] && grep -rqs --include='*.v3i' 'name="Kelvane Studio Brisvale"' "$HOME/.cache/ardour7"; then
    record PASS "ardour-vst3-scanner indexed the bundle"
    find "$HOME/.cache/ardour7" -name '*.v3i' -exec touch {} +
    runHalf "create session" create-session.lua "$session"
    runHalf "reopen session" check-session.lua "$session"
    runHalf "buffer sizes" buffer-size.lua "$work/buffer-sizes"

    for rate in 48000 96000; do
        clicks=$work/clicks-$rate
        at="at $((rate / 1000)) kHz"
        # nothing to export without the click session
        if runHalf "click session $at" create-click-session.lua "$clicks" "$rate"; then
            exportSession "export 1 $at" "$clicks" "$work/export-$rate-1.wav" &&
                exportSession "export 2 $at" "$clicks" "$work/export-$rate-2.wav" &&
                runHalf "click export $at" check-click-export.lua "$clicks" "$rate" \
                    "$work/export-$rate-1.wav" "$work/export-$rate-2.wav"
        fi
    done

    reverb=$work/reverb
    if runHalf "reverb session" create-reverb-session.lua "$reverb" 48000; then
        exportSession "reverb export 1" "$reverb" "$work/reverb-1.wav" &&
            exportSession "reverb export 2" "$reverb" "$work/reverb-2.wav" &&
            runHalf "reverb exports" check-reverb-exports.lua "$reverb" 48000 "$work/reverb-1.wav" "$work/reverb-2.wav"
    fi
else
    record FAIL "ardour-vst3-scanner indexed the bundle (status $status)"
    cat "$log"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
