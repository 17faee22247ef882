#!/usr/bin/env bash
# Loads the freshly built bundle into Ardour 7 headlessly (Dummy backend, temporary HOME): one
# process creates a session with the plug-in, edits parameters, rolls and saves; a new process
# reopens the session and checks the values (one process cannot load a second session cleanly);
# a third changes the engine's buffer size while the plug-in plays.
# Usage: run-ardour-test.sh <path to the built .vst3 bundle>
set -u

bundle=${1:?usage: run-ardour-test.sh <bundle.vst3>}
scripts=$(cd "$(dirname "$0")" && pwd)
ardourLua=${BRISVALE_ARDOUR_LUA:-ardour7-lua}
scanner=${BRISVALE_ARDOUR_SCANNER:-/usr/lib/ardour7/ardour-vst3-scanner}
limit=${BRISVALE_ARDOUR_TIMEOUT:-120}

if ! command -v "$ardourLua" >/dev/null || [ ! -x "$scanner" ]; then
    echo "Ardour 7 (ardour7-lua, ardour-vst3-scanner) is not installed: skipped"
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
session=$work/session
log=$work/log
passed=0
failed=0

# Counts one result and prints it.
record()
{
    if [ "$1" = PASS ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    echo "$1: $2"
}

# Runs one ardour7-lua script on a session folder and counts the PASS/FAIL lines it prints; a
# status other than 0 (a crash or an abort on the way out included) is a failure of its own.
runHalf()
{
    local what=$1 script=$2 folder=$3 status
    timeout -k 10 "$limit" stdbuf -oL "$ardourLua" "$scripts/$script" "$scripts" "$folder" </dev/null >"$log" 2>&1
    status=$?
    grep -E '^(PASS|FAIL): ' "$log"
    passed=$((passed + $(grep -c '^PASS: ' "$log")))
    failed=$((failed + $(grep -c '^FAIL: ' "$log")))

    if [ "$status" -ne 0 ] || grep -q '^Error: ' "$log"; then
        record FAIL "$what: ardour7-lua exited with status $status$([ "$status" -eq 124 ] && echo ' (timed out)')"
        echo "---- ardour7-lua output ----"
        cat "$log"
        echo "----"
    fi
}

installed=$HOME/.vst3/$(basename "$bundle")
mkdir -p "$HOME/.vst3"
cp -r "$bundle" "$HOME/.vst3/"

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
else
    record FAIL "ardour-vst3-scanner indexed the bundle (status $status)"
    cat "$log"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
