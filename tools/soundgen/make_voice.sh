#!/usr/bin/env bash
# make_voice.sh OUT.wav "Text to say"
#
# Speaks a short praise with Festival's HTS voice cmu_us_slt_arctic_hts (a
# clear US English female voice), then tidies it (tidy_voice.sh: trimmed,
# normalised, 16-bit PCM mono at 44100 Hz with short fades at both ends).
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: make_voice.sh OUT.wav \"Text to say\"" >&2
  exit 2
fi
out=$1
text=$2
packages="festival festvox-us-slt-hts sox (see scripts/lib.sh)"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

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

bash "$here/tidy_voice.sh" "$tmp/raw.wav" "$out"
