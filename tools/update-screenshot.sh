#!/usr/bin/env bash
# Photographs the editor at its normal size, opened from the built bundle by our VST3 test host
# under a headless X server, and copies the picture to docs/editor.png (shown in README.md).
# Run after a build with tests (tools/run-tests.sh, or cmake with -DBRISVALE_BUILD_TESTS=ON).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRISVALE_BUILD_DIR:-$root/build}

cmake --build "$build" --target brisvale_host_check -j4

host=$(find "$build/tests/host" -type f -name brisvale_host_check -perm -u+x | head -n 1)
bundle=$(find "$build" -type d -name "Kelvane Studio Brisvale.vst3" -path "*VST3*" | head -n 1)
output="$build/tests/host"

xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$host" "$bundle" --only editor-window --output "$output"

mkdir -p "$root/docs"
cp "$output/editor-100.png" "$root/docs/editor.png"
echo "update-screenshot: wrote $root/docs/editor.png"
