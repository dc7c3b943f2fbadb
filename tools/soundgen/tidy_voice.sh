#!/usr/bin/env bash
# tidy_voice.sh RAW.wav OUT.wav
#
# Tidies a spoken clip for the program: normalises it, trims the silence
# around it, removes rumble, and writes a 16-bit PCM mono WAV at 44100 Hz
# with short fades at both ends and its peak at -1 dBFS.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: tidy_voice.sh RAW.wav OUT.wav" >&2
  exit 2
fi
raw=$1
out=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Normalise first so that the silence threshold is relative to the voice.
sox -R "$raw" "$tmp/norm.wav" norm -3
# Trim leading and trailing silence (below -50 dBFS).
sox -R "$tmp/norm.wav" "$tmp/trim.wav" silence 1 0.005 -50d reverse silence 1 0.005 -50d reverse
# Remove rumble, resample, fade the edges, pad with a little silence and
# bring the peak to -1 dBFS.
sox -R "$tmp/trim.wav" -b 16 -c 1 "$tmp/out.wav" highpass 70 rate -v 44100 \
  fade q 0.008 -0 0.04 pad 0.01 0.03 norm -1
mv "$tmp/out.wav" "$out"
