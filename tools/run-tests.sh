#!/usr/bin/env bash
# Command 2: installs the dependencies, builds everything including the tests (Release, Ninja,
# in build/) and runs every test. Exits non-zero when anything fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRISVALE_BUILD_DIR:-$root/build}

bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISVALE_BUILD_TESTS=ON
cmake --build "$build" -j"$(nproc)"

cd "$build"
ctest --output-on-failure
