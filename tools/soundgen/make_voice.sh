#!/usr/bin/env bash
# make_voice.sh OUT.wav "Text to say"
#
# Speaks a short praise with Festival's HTS voice cmu_us_slt_arctic_hts (a
# clear US English female voice), then trims the silence around it,
# normalises it and writes a 16-bit PCM mono WAV at 44100 Hz with short
# fades at both ends.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: make_voice.sh OUT.wav \"Text to say\"" >&2
  exit 2
fi
out=$1
text=$2
packages="festival festvox-us-slt-hts sox (see scripts/lib.sh)"

for tool in festival sox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "make_voice.sh: '$tool' is not installed; the spoken praise needs $packages" >&2
    exit 1
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The voice is checked by name: festival would otherwise fall back silently
# to whatever other voice happens to be installed.
cat >"$tmp/say.scm" <<SCHEME
(if (not (member 'cmu_us_slt_arctic_hts (voice.list)))
    (begin
      (format stderr "make_voice.sh: festival voice cmu_us_slt_arctic_hts is not installed; the spoken praise needs $packages\n")
      (error "voice missing")))
(voice_cmu_us_slt_arctic_hts)
;; Engine settings: a light post-filter for clearer vowels and the pitch two
;; semitones up for a brighter, friendlier tone.
(set! hts_engine_params
      (list (list "-m" (path-append hts_data_dir "cmu_us_slt_arctic_hts.htsvoice"))
            '("-g" 0.0) '("-b" 0.2) '("-u" 0.5) '("-fm" 2.0)))
(utt.save.wave (SynthText "$text") "$tmp/raw.wav" 'riff)
SCHEME

if ! festival -b "$tmp/say.scm" >"$tmp/festival.log" 2>&1 || [ ! -s "$tmp/raw.wav" ]; then
  cat "$tmp/festival.log" >&2
  echo "make_voice.sh: festival could not speak \"$text\"" >&2
  exit 1
fi

# Normalise first so that the silence threshold is relative to the voice.
sox -R "$tmp/raw.wav" "$tmp/norm.wav" norm -3
# Trim leading and trailing silence (below -50 dBFS).
sox -R "$tmp/norm.wav" "$tmp/trim.wav" silence 1 0.005 -50d reverse silence 1 0.005 -50d reverse
# Remove rumble, resample, fade the edges, pad with a little silence and
# bring the peak to -1 dBFS.
sox -R "$tmp/trim.wav" -b 16 -c 1 "$tmp/out.wav" highpass 70 rate -v 44100 \
  fade q 0.008 -0 0.04 pad 0.01 0.03 norm -1
mv "$tmp/out.wav" "$out"
