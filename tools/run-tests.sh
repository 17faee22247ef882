#!/usr/bin/env bash
# Command 2: installs the dependencies, checks the code's formatting (clang-format, .clang-format),
# builds everything including the tests (Release, Ninja, in build/) and runs every test. Exits
# non-zero when anything fails. The sanitizer pass is tools/run-sanitizers.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRISVALE_BUILD_DIR:-$root/build}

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
