#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build the plug-in and run every test.
# Safe to run again: returns at once when everything is already installed.
set -euo pipefail

packages=(
    # toolchain, and the formatter the test command checks the code with (clang-format 14)
    g++ cmake pkg-config ninja-build ccache clang-format
    # JUCE 7 (modules, CMake package, juceaide) and the libraries it links against
    juce-modules-source
    libflac-dev zlib1g-dev libcurl4-openssl-dev libfreetype-dev libasound2-dev
    libx11-dev libxtst-dev libxrandr-dev libxinerama-dev libxcursor-dev libxcomposite-dev libxext-dev
    # single-precision FFTW for the reverbs' convolutions
    libfftw3-dev
    # tests: GoogleTest, a headless X server for the editor, fonts JUCE can find, audio tools,
    # and a real DAW to load the bundle in
    libgtest-dev xvfb xauth fonts-dejavu-core fontconfig-config sox ardour
    # a FAT file system mounted through FUSE, which folds letter case, for the preset folder's file checks
    fusefat dosfstools
)

installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null \
                | awk '$2 == "installed" { print $1 }' || true)
missing=()

for package in "${packages[@]}"; do
    if ! grep -qxF "$package" <<< "$installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all ${#packages[@]} packages are installed"
    exit 0
fi

echo "install-deps: installing ${missing[*]}"

if [ "$(id -u)" -eq 0 ]; then
    asRoot=()
elif command -v sudo >/dev/null; then
    asRoot=(sudo)
else
    echo "install-deps: run as root or install sudo" >&2
    exit 1
fi

"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
