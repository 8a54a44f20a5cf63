#!/usr/bin/env bash
# Makes the recorded samples the talk-back tests and roads play into the
# microphone stand-in, into tests/mainscene/data/talkback/: a voice made
# with sox (a gliding buzz through two vowel formants, cut into syllables),
# silence, and the awkward files a player's --mic may name. The files are
# committed; rerun after changing a recipe.
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=${PURRNOVA_GENERATED:-.}/tests/mainscene/data/talkback
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
FMT=(-r 16000 -b 16 -c 1)

quiet() {  # quiet FILE SECONDS
  sox -R -q -n "${FMT[@]}" "$1" trim 0 "$2"
}
syllable() {  # syllable FILE SECONDS PITCH-GLIDE : one voiced syllable
  sox -R -q -n "${FMT[@]}" "$1" synth "$2" sawtooth "$3" gain -14 \
    equalizer 700 1.5q +10 equalizer 1200 2q +6 lowpass 3500 fade q 0.03 "$2" 0.08 gain -n -4
}

# A short word: 0.4 s of room, "ma-co" in 0.6 s, then room until 5 s.
quiet "$TMP/lead.wav" 0.4
syllable "$TMP/ma.wav" 0.28 200:240
syllable "$TMP/co.wav" 0.32 240:180
quiet "$TMP/tail.wav" 4.0
sox -R -q "$TMP/lead.wav" "$TMP/ma.wav" "$TMP/co.wav" "$TMP/tail.wav" "${FMT[@]}" "$OUT/rec.wav"

# Continuous speech: 0.3 s of room, then 10 s of syllables with no pause.
parts=("$TMP/lead3.wav")
quiet "$TMP/lead3.wav" 0.3
for i in $(seq 1 16); do
  f=$((170 + (i * 37) % 90))
  syllable "$TMP/s$i.wav" 0.625 "$f:$((f + 30 - (i % 3) * 30))"
  parts+=("$TMP/s$i.wav")
done
sox -R -q "${parts[@]}" "${FMT[@]}" "$OUT/govor.wav"

# Nothing but room for 6 s.
quiet "$OUT/tisina.wav" 4

# The same word as a phone may record it: stereo at 48 kHz, mono at 8 kHz.
sox -R -q "$OUT/rec.wav" -r 48000 -b 16 -c 2 "$OUT/rec-stereo-48k.wav" trim 0 1.5
sox -R -q "$OUT/rec.wav" -r 8000 -b 16 -c 1 "$OUT/rec-8k.wav"

# A recording cut off inside the word (what is there still plays), and
# files that are no sound: one cut off inside its header, and text.
head -c 24000 "$OUT/rec.wav" > "$OUT/rec-prekinut.wav"
head -c 30 "$OUT/rec.wav" > "$OUT/odsecen.wav"
printf 'not a sound at all\n' > "$OUT/tekst.wav"
