#!/usr/bin/env bash
# make_voice_espeak.sh OUT.wav LANGUAGE "Text to say"
#
# Speaks a short praise in another language than English with espeak-ng
# (Debian has no festival voice for them), then tidies it as the English
# clips are tidied (tidy_voice.sh). LANGUAGE is espeak-ng's voice name:
# de, fr-fr, es, pt-br, cmn.
#
# The settings are the gentlest of those compared: the "belinda" variant
# has the least energy above 3 kHz (the softest timbre) of espeak-ng's
# female variants in all five languages; 140 words a minute is slower than
# the default 175, for children; the pitch is a little above the default.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: make_voice_espeak.sh OUT.wav LANGUAGE \"Text to say\"" >&2
  exit 2
fi
out=$1
language=$2
text=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for tool in espeak-ng sox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "make_voice_espeak.sh: '$tool' is not installed; the spoken praise needs espeak-ng sox (see scripts/lib.sh)" >&2
    exit 1
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! espeak-ng -v "$language+belinda" -s 140 -p 55 -w "$tmp/raw.wav" "$text" 2>"$tmp/espeak.log" ||
  [ ! -s "$tmp/raw.wav" ]; then
  cat "$tmp/espeak.log" >&2
  echo "make_voice_espeak.sh: espeak-ng could not speak \"$text\" in $language" >&2
  exit 1
fi
bash "$here/tidy_voice.sh" "$tmp/raw.wav" "$out"
