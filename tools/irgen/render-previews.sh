#!/bin/sh
# Spectrograms of the built-in impulse responses, for people to look at: the first second
# of each (what a click through it sounds like), left channel above right. Needs sox.
#   tools/irgen/render-previews.sh
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
in="$root/resources/ir"
out="$root/resources/previews/ir"
mkdir -p "$out"

for f in "$in"/*.flac "$in"/*.wav; do
    name=$(basename "$f")
    sox -V1 "$f" -n trim 0 1 spectrogram -w Kaiser -x 800 -y 257 -z 100 \
        -t "$name (first second; left above, right below)" -o "$out/${name%.*}.png"
done
