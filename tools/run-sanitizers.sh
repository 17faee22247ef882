#!/usr/bin/env bash
# The sanitizer pass, run before every resolve: the plug-in's library and bundle built once more
# with AddressSanitizer and UndefinedBehaviorSanitizer (RelWithDebInfo at -O0, in build-sanitize/),
# then the unit tests and the host test run on them. Any report fails the run, except the
# framework's own listed in tests/sanitizers/. Exits non-zero when anything fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRISVALE_BUILD_DIR:-$root/build}
sanitize=${BRISVALE_SANITIZE_BUILD_DIR:-$build-sanitize}
jobs=${BRISVALE_JOBS:-$(nproc)}

bash "$root/tools/install-deps.sh"

# The host test runs the Release build's host program on the sanitized bundle (the bundle is what
# is checked), which spares compiling the framework's hosting with the sanitizers.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISVALE_BUILD_TESTS=ON
cmake --build "$build" -j"$jobs" --target brisvale_host_check

cmake -S "$root" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISVALE_BUILD_TESTS=ON \
      -DBRISVALE_SANITIZE=address,undefined \
      -DBRISVALE_HOST_CHECK_PROGRAM="$build/tests/host/brisvale_host_check_artefacts/Release/brisvale_host_check"
cmake --build "$sanitize" -j"$jobs" --target brisvale_unit_tests Brisvale_VST3

cd "$sanitize"
ctest -L sanitize --output-on-failure -j"$jobs"
