#!/usr/bin/env bash
# Command 1 on a fresh Debian 12 machine: installs the build dependencies, builds the plug-in
# (Release, Ninja, in build/) and copies the bundle into ~/.vst3.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRISVALE_BUILD_DIR:-$root/build}

bash "$root/tools/install-deps.sh"
# Without tests: a product build has none of the test builds' ways in (see update/LoopbackVersionFileAddress.h).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISVALE_BUILD_TESTS=OFF \
      -DBRISVALE_VST3_INSTALL_DIR="$HOME/.vst3"
cmake --build "$build" --target install_vst3 -j"$(nproc)"

echo "Installed: ${HOME}/.vst3/Kelvane Studio Brisvale.vst3"
