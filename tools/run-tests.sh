#!/usr/bin/env bash
# Command 2: installs the dependencies, checks the code's formatting (clang-format, .clang-format),
# builds everything including the tests (Release, Ninja, in build/) and runs every test; then the
# sanitizer pass: the plug-in's library and bundle once more with AddressSanitizer and
# UndefinedBehaviorSanitizer (RelWithDebInfo at -O0, in build-sanitize/), running the unit tests
# and the host test on them. Exits non-zero when anything fails. BRISVALE_SANITIZER_PASS=0 leaves
# the sanitizer pass out.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRISVALE_BUILD_DIR:-$root/build}
sanitize=${BRISVALE_SANITIZE_BUILD_DIR:-$build-sanitize}

# Compiles and test cases run side by side on every core (BRISVALE_JOBS to use fewer). Each unit test
# case is a ctest test of its own; the tests that play in real time, drive the X pointer or race
# processes (host_editor, ardour, preset_folder_race) run alone (RUN_SERIAL).
jobs=${BRISVALE_JOBS:-$(nproc)}

bash "$root/tools/install-deps.sh"

# The code reads as .clang-format describes it, before anything is built.
(cd "$root" && git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISVALE_BUILD_TESTS=ON
cmake --build "$build" -j"$jobs"

(cd "$build" && ctest --output-on-failure -j"$jobs")

if [ "${BRISVALE_SANITIZER_PASS:-1}" = 0 ]; then
    exit 0
fi

# The host test runs the host program just built on the sanitized bundle (the bundle is what is
# checked), which spares a second compile of the framework's hosting.
cmake -S "$root" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISVALE_BUILD_TESTS=ON \
      -DBRISVALE_SANITIZE=address,undefined \
      -DBRISVALE_HOST_CHECK_PROGRAM="$build/tests/host/brisvale_host_check_artefacts/Release/brisvale_host_check"
cmake --build "$sanitize" -j"$jobs" --target brisvale_unit_tests Brisvale_VST3

cd "$sanitize"
ctest -L sanitize --output-on-failure -j"$jobs"
