#!/usr/bin/env bash
# Synthesises the game's sound clips into assets/Sounds/ with sox:
# mono, 22050 Hz, 16-bit WAV, short. Filters run after a gain cut so they never clip. Rerun after changing a recipe; the
# clips are committed, so the game never needs sox.
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=${PURRNOVA_GENERATED:-.}/assets/Sounds
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
FMT=(-r 22050 -b 16 -c 1)

syn() {  # syn OUT.wav SOX-EFFECTS... : render one synthesised clip
  local out=$1; shift
  sox -R -q -n "${FMT[@]}" "$out" "$@"
}
tone() {  # tone FILE SECONDS WAVE FREQ DECAY : one note with a soft attack and decay
  syn "$1" synth "$2" "$3" "$4" fade q 0.005 "$2" "$5" gain -6
}
cat_to() { local out=$1; shift; sox -R -q "$@" "${FMT[@]}" "$out"; }
mix_to() { local out=$1; shift; sox -R -q -m "$@" "${FMT[@]}" "$out"; }
finish() {  # finish NAME SRC : normalise to -3 dB and write the clip
  sox -R -q "$2" "${FMT[@]}" "$OUT/$1.wav" gain -n -3
}
tune() {  # tune NAME SECONDS DECAY WAVE2 NUM/DEN DECAY2 GAIN2 NOTE... : sine notes, each over a second
  # voice at NUM/DEN of its pitch turned down by GAIN2 dB, one after another
  local name=$1 len=$2 dec=$3 wave2=$4 ratio=$5 dec2=$6 gain2=$7 f k parts=()
  shift 7
  for f in "$@"; do
    k=${#parts[@]}
    tone "$TMP/$name$k-a.wav" "$len" sine "$f" "$dec"
    tone "$TMP/$name$k-b.wav" "$len" "$wave2" $((f * ${ratio%/*} / ${ratio#*/})) "$dec2"
    sox -R -q "$TMP/$name$k-b.wav" "$TMP/$name$k-bq.wav" gain "$gain2"
    mix_to "$TMP/$name$k.wav" "$TMP/$name$k-a.wav" "$TMP/$name$k-bq.wav"
    parts+=("$TMP/$name$k.wav")
  done
  cat_to "$TMP/$name.wav" "${parts[@]}"
  finish "$name" "$TMP/$name.wav"
}

# Interface click: a very short bright tick, entry 0 of every scene's table.
syn "$TMP/click.wav" synth 0.03 square 1800 gain -12 lowpass 5000 fade q 0 0.03 0.026
finish click "$TMP/click.wav"

# Button pop: a rising bubble.
syn "$TMP/pop.wav" synth 0.09 sine 500:1300 fade q 0.003 0.09 0.06
finish button_pop "$TMP/pop.wav"

# Chime: two bell partials ringing out.
tone "$TMP/c1.wav" 0.7 sine 1318 0.65
tone "$TMP/c2.wav" 0.7 sine 1976 0.68
mix_to "$TMP/chime.wav" "$TMP/c1.wav" "$TMP/c2.wav"
finish chime "$TMP/chime.wav"

# Coin: the classic two-note pickup.
tone "$TMP/k1.wav" 0.07 square 988 0.02
tone "$TMP/k2.wav" 0.28 square 1319 0.25
cat_to "$TMP/coin.wav" "$TMP/k1.wav" "$TMP/k2.wav"
sox -R -q "$TMP/coin.wav" "$TMP/coin2.wav" gain -12 lowpass 6000
finish coin "$TMP/coin2.wav"

# Level-up fanfare: a bright major arpeggio ending on a held chord.
for f in 523 659 784; do tone "$TMP/f$f.wav" 0.13 triangle $f 0.06; done
tone "$TMP/fa.wav" 0.6 triangle 1047 0.5
tone "$TMP/fb.wav" 0.6 triangle 784 0.5
tone "$TMP/fc.wav" 0.6 triangle 659 0.5
mix_to "$TMP/fchord.wav" "$TMP/fa.wav" "$TMP/fb.wav" "$TMP/fc.wav"
cat_to "$TMP/fanfare.wav" "$TMP/f523.wav" "$TMP/f659.wav" "$TMP/f784.wav" "$TMP/fchord.wav"
finish levelup_fanfare "$TMP/fanfare.wav"

# Sparkle: a quick shower of high glints.
parts=()
for f in 2637 3520 3136 4186 3951; do tone "$TMP/s$f.wav" 0.07 sine $f 0.06; parts+=("$TMP/s$f.wav"); done
tone "$TMP/stail.wav" 0.25 sine 4699 0.24
cat_to "$TMP/sparkle.wav" "${parts[@]}" "$TMP/stail.wav"
finish sparkle "$TMP/sparkle.wav"

# Whoosh: filtered noise swelling and fading.
syn "$TMP/whoosh.wav" synth 0.45 pinknoise gain -12 band 1200 900 fade t 0.18 0.45 0.27
finish whoosh "$TMP/whoosh.wav"

# Splash: a burst of water noise.
syn "$TMP/splash.wav" synth 0.6 whitenoise gain -12 lowpass 2500 highpass 200 fade q 0.01 0.6 0.55 tremolo 18 40
finish splash "$TMP/splash.wav"

# Eating crunch: three short crunchy bites.
syn "$TMP/bite.wav" synth 0.06 brownnoise gain -12 highpass 600 lowpass 4000 fade q 0.002 0.06 0.05
syn "$TMP/gap.wav" synth 0.09 sine 0 gain -100
cat_to "$TMP/crunch.wav" "$TMP/bite.wav" "$TMP/gap.wav" "$TMP/bite.wav" "$TMP/gap.wav" "$TMP/bite.wav"
finish eating_crunch "$TMP/crunch.wav"

# Yawn: a slow falling vowel-like glide.
syn "$TMP/yawn.wav" synth 1.1 sawtooth 420:190 gain -12 lowpass 1200 equalizer 700 2q +6 tremolo 5 15 fade t 0.25 1.1 0.5
finish yawn "$TMP/yawn.wav"

# Snore: low breathy noise rising and falling once.
syn "$TMP/snore.wav" synth 1.4 brownnoise gain -12 lowpass 350 tremolo 30 60 fade h 0.6 1.4 0.7
finish snore "$TMP/snore.wav"

# Meow: a pitch that rises then falls, shaped by two vowel formants.
syn "$TMP/m1.wav" synth 0.22 sawtooth 520:880
syn "$TMP/m2.wav" synth 0.38 sawtooth 880:480
cat_to "$TMP/mraw.wav" "$TMP/m1.wav" "$TMP/m2.wav"
sox -R -q "$TMP/mraw.wav" "$TMP/meow.wav" gain -12 highpass 300 lowpass 3500 equalizer 950 1.5q +8 equalizer 2400 2q +5 tremolo 7 8 fade t 0.04 0.6 0.22
finish meow "$TMP/meow.wav"

# Purr: a soft low rumble pulsing about 25 times a second.
syn "$TMP/purr.wav" synth 1.5 brownnoise gain -12 lowpass 400 tremolo 25 85 fade h 0.2 1.5 0.3
finish purr "$TMP/purr.wav"

# Tooth-brush swish: bristly noise brushing back and forth.
syn "$TMP/brush.wav" synth 1.0 whitenoise gain -12 highpass 2500 lowpass 9000 tremolo 7 90 fade h 0.05 1.0 0.1
finish toothbrush_swish "$TMP/brush.wav"

# Suction loop: a low hum with a hiss of air, steady so that it loops.
syn "$TMP/suck_hum.wav" synth 1.0 sawtooth 110 gain -20 lowpass 900
syn "$TMP/suck_air.wav" synth 1.0 pinknoise gain -18 bandpass 1800 1.5q
mix_to "$TMP/suction.wav" "$TMP/suck_hum.wav" "$TMP/suck_air.wav"
finish suction_loop "$TMP/suction.wav"

# Shower loop: steady falling water; short edges so it loops cleanly.
syn "$TMP/shower.wav" synth 2.0 pinknoise gain -12 highpass 400 lowpass 7000 fade h 0.02 2.0 0.02
finish shower_loop "$TMP/shower.wav"

# Toilet flush: a rushing swell of water that drains away.
syn "$TMP/flush.wav" synth 1.8 brownnoise gain -12 lowpass 1800 highpass 120 tremolo 9 25 fade q 0.15 1.8 1.2
finish toilet_flush "$TMP/flush.wav"

# Door: a small creak and a soft thud.
syn "$TMP/creak.wav" synth 0.25 sawtooth 180:260 gain -12 lowpass 1500 tremolo 35 60 fade q 0.02 0.25 0.05
syn "$TMP/thud.wav" synth 0.22 sine 95:60 fade q 0.002 0.22 0.2
cat_to "$TMP/door.wav" "$TMP/creak.wav" "$TMP/thud.wav"
finish door "$TMP/door.wav"

# Page turn: a papery flick.
syn "$TMP/page.wav" synth 0.3 whitenoise gain -12 band 3200 2500 fade t 0.08 0.3 0.2
finish page_turn "$TMP/page.wav"

# Win jingle: an upward run ending high.
for f in 784 1047 1319; do tone "$TMP/w$f.wav" 0.11 square $f 0.05; done
tone "$TMP/wend.wav" 0.45 square 1568 0.4
cat_to "$TMP/win.wav" "$TMP/w784.wav" "$TMP/w1047.wav" "$TMP/w1319.wav" "$TMP/wend.wav"
sox -R -q "$TMP/win.wav" "$TMP/win2.wav" gain -12 lowpass 5000
finish win_jingle "$TMP/win2.wav"

# Lose: a gentle falling "aww".
for f in 440 392 349; do tone "$TMP/l$f.wav" 0.18 triangle $f 0.08; done
tone "$TMP/lend.wav" 0.5 triangle 262 0.45
cat_to "$TMP/lose.wav" "$TMP/l440.wav" "$TMP/l392.wav" "$TMP/l349.wav" "$TMP/lend.wav"
finish lose "$TMP/lose.wav"

# Tick: a clock tick.
syn "$TMP/tick.wav" synth 0.015 square 3000 fade q 0 0.015 0.013
finish tick "$TMP/tick.wav"

# Bubble pop: a tiny wet pop.
syn "$TMP/bubble.wav" synth 0.06 sine 300:1400 fade q 0.002 0.06 0.045
finish bubble_pop "$TMP/bubble.wav"

# Camera shutter: two mechanical clicks.
syn "$TMP/sh1.wav" synth 0.03 whitenoise gain -12 highpass 1500 fade q 0 0.03 0.027
syn "$TMP/shgap.wav" synth 0.07 sine 0 gain -100
cat_to "$TMP/shutter.wav" "$TMP/sh1.wav" "$TMP/shgap.wav" "$TMP/sh1.wav"
finish camera_shutter "$TMP/shutter.wav"

# Spray: a fine hiss.
syn "$TMP/spray.wav" synth 0.6 whitenoise gain -12 highpass 4500 fade t 0.03 0.6 0.2
finish spray "$TMP/spray.wav"

# Error: a soft low double buzz (locked items, not enough coins).
tone "$TMP/e1.wav" 0.1 square 196 0.05
syn "$TMP/egap.wav" synth 0.04 sine 0 gain -100
cat_to "$TMP/error.wav" "$TMP/e1.wav" "$TMP/egap.wav" "$TMP/e1.wav"
sox -R -q "$TMP/error.wav" "$TMP/error2.wav" gain -12 lowpass 1500
finish error "$TMP/error2.wav"

# Unlock: a bright rising two-note chime with a glint.
tone "$TMP/u1.wav" 0.12 sine 1047 0.08
tone "$TMP/u2.wav" 0.4 sine 1568 0.38
cat_to "$TMP/unlock.wav" "$TMP/u1.wav" "$TMP/u2.wav"
finish unlock "$TMP/unlock.wav"

# --- The cat's voice: meows of several moods, shaped like the meow above. ---
voice() {  # voice OUT.wav TREMOLO-HZ TREMOLO-DEPTH GLIDE... : sawtooth glides through two vowel formants
  local out=$1 trh=$2 trd=$3; shift 3
  local parts=() k=0
  for g in "$@"; do syn "$TMP/v$k.wav" synth "${g%%@*}" sawtooth "${g##*@}"; parts+=("$TMP/v$k.wav"); k=$((k + 1)); done
  cat_to "$TMP/vraw.wav" "${parts[@]}"
  sox -R -q "$TMP/vraw.wav" "$out" gain -12 highpass 300 lowpass 3500 equalizer 950 1.5q +8 equalizer 2400 2q +5 \
    tremolo "$trh" "$trd" fade t 0.03 0 0.12
}

# Happy meow: a short rising "mew!".
voice "$TMP/mh.wav" 7 8 0.12@620:1100 0.16@1100:900
finish meow_happy "$TMP/mh.wav"

# Trill: a rolling, purring "prrrp" going up.
voice "$TMP/mt.wav" 28 70 0.45@480:760
finish meow_trill "$TMP/mt.wav"

# Sad meow: a long plaintive whine that falls away.
voice "$TMP/ms.wav" 6 12 0.25@740:900 0.6@900:460
finish meow_sad "$TMP/ms.wav"

# Ouch: a quick startled yelp.
voice "$TMP/mo.wav" 9 6 0.07@900:1400 0.13@1400:720
finish meow_ouch "$TMP/mo.wav"

# Wow: a delighted, drawn-out "mrraaow" climbing to the top.
voice "$TMP/mw.wav" 6 10 0.2@460:700 0.3@700:1020 0.3@1020:820
finish meow_wow "$TMP/mw.wav"

# Grumpy: a low, short, growly meow (teased once too often).
voice "$TMP/mg.wav" 38 55 0.15@320:420 0.25@420:260
finish meow_grumpy "$TMP/mg.wav"

# Nope: two closed-mouth hums stepping down ("mm-mm"), refusing.
tone "$TMP/n1.wav" 0.15 triangle 330 0.08
tone "$TMP/n2.wav" 0.2 triangle 262 0.12
syn "$TMP/ngap.wav" synth 0.06 sine 0 gain -100
cat_to "$TMP/nraw.wav" "$TMP/n1.wav" "$TMP/ngap.wav" "$TMP/n2.wav"
sox -R -q "$TMP/nraw.wav" "$TMP/nope.wav" gain -6 lowpass 900 tremolo 5 10
finish nope "$TMP/nope.wav"

# Giggle: four quick chirps, each a little higher.
parts=()
for g in 900:1200 1000:1320 1100:1450 1250:1620; do
  syn "$TMP/g$g.wav" synth 0.07 sine "$g" fade q 0.005 0.07 0.03
  syn "$TMP/gg$g.wav" synth 0.04 sine 0 gain -100
  parts+=("$TMP/g$g.wav" "$TMP/gg$g.wav")
done
cat_to "$TMP/giggle.wav" "${parts[@]}"
sox -R -q "$TMP/giggle.wav" "$TMP/giggle2.wav" gain -6 equalizer 1200 1q +4
finish giggle "$TMP/giggle2.wav"

# Sigh: a soft breath out, falling.
syn "$TMP/sigh.wav" synth 0.9 pinknoise gain -12 band 800 500 lowpass 1600 fade t 0.15 0.9 0.6
finish sigh "$TMP/sigh.wav"

# --- The cat's body. ---
# Boop: a soft tap on her (every tap on the body).
syn "$TMP/boop.wav" synth 0.09 sine 620:300 fade q 0.003 0.09 0.07
finish boop "$TMP/boop.wav"

# Plop: she flops over, a soft cushioned thud.
syn "$TMP/plop1.wav" synth 0.25 sine 150:60 fade q 0.002 0.25 0.22
syn "$TMP/plop2.wav" synth 0.25 brownnoise gain -12 lowpass 400 fade q 0.002 0.25 0.2
mix_to "$TMP/plop.wav" "$TMP/plop1.wav" "$TMP/plop2.wav"
finish plop "$TMP/plop.wav"

# Tummy rumble: a hungry belly gurgling low.
syn "$TMP/tr1.wav" synth 0.9 brownnoise gain -12 lowpass 220 tremolo 7 70
syn "$TMP/tr2.wav" synth 0.9 sine 75:52 gain -6 tremolo 4 40
mix_to "$TMP/tr.wav" "$TMP/tr1.wav" "$TMP/tr2.wav"
sox -R -q "$TMP/tr.wav" "$TMP/tr2f.wav" fade h 0.15 0.9 0.35
finish tummy_rumble "$TMP/tr2f.wav"

# Lick: three small wet licks.
syn "$TMP/lk.wav" synth 0.06 sine 1300:420 fade q 0.002 0.06 0.045
syn "$TMP/lkn.wav" synth 0.06 whitenoise gain -18 band 2600 1500 fade q 0.002 0.06 0.05
mix_to "$TMP/lick1.wav" "$TMP/lk.wav" "$TMP/lkn.wav"
syn "$TMP/lkgap.wav" synth 0.08 sine 0 gain -100
cat_to "$TMP/lick.wav" "$TMP/lick1.wav" "$TMP/lkgap.wav" "$TMP/lick1.wav" "$TMP/lkgap.wav" "$TMP/lick1.wav"
finish lick "$TMP/lick.wav"

# Gulp: one swallow, a low rising bubble.
syn "$TMP/gulp.wav" synth 0.16 sine 200:520 fade q 0.004 0.16 0.1 lowpass 1200
finish gulp "$TMP/gulp.wav"

# --- Magic and water. ---
# Grow: a rising shimmer with glints (the belly grows, a grown-up potion).
syn "$TMP/gr1.wav" synth 1.0 sine 380:1500 gain -6 tremolo 11 40 fade t 0.1 1.0 0.35
parts=()
for f in 2093 2637 3136 3951; do tone "$TMP/gs$f.wav" 0.25 sine $f 0.22; parts+=("$TMP/gs$f.wav"); done
cat_to "$TMP/gr2.wav" "${parts[@]}"
sox -R -q "$TMP/gr2.wav" "$TMP/gr2q.wav" gain -10
mix_to "$TMP/grow.wav" "$TMP/gr1.wav" "$TMP/gr2q.wav"
finish grow "$TMP/grow.wav"

# Shrink: the same shimmer falling (a baby potion).
sox -R -q "$TMP/grow.wav" "$TMP/shrink.wav" reverse fade t 0.05 0 0.3
finish shrink "$TMP/shrink.wav"

# Swirl: water swirling away with a gurgle (done on the toilet, a potion drunk).
syn "$TMP/sw1.wav" synth 1.2 brownnoise gain -12 lowpass 1400 highpass 150 tremolo 6 45
syn "$TMP/sw2.wav" synth 1.2 sine 340:110 gain -8 tremolo 14 60
mix_to "$TMP/swirl.wav" "$TMP/sw1.wav" "$TMP/sw2.wav"
sox -R -q "$TMP/swirl.wav" "$TMP/swirl2.wav" fade q 0.08 1.2 0.7
finish swirl "$TMP/swirl2.wav"

# Trickle: a thin stream of water.
syn "$TMP/trickle.wav" synth 2.0 whitenoise gain -14 highpass 1500 lowpass 5000 tremolo 13 55 fade h 0.1 2.0 0.4
finish trickle "$TMP/trickle.wav"

# Foam loop: soap foam fizzing; short edges so it loops cleanly.
syn "$TMP/foam.wav" synth 2.0 whitenoise gain -14 highpass 3000 lowpass 8000 tremolo 23 70 fade h 0.02 2.0 0.02
finish foam_loop "$TMP/foam.wav"

# --- Bedroom. ---
# Light switch: a small plastic click (the bedside lamp).
syn "$TMP/ls1.wav" synth 0.012 square 2200 fade q 0 0.012 0.01
syn "$TMP/ls2.wav" synth 0.03 sine 700:400 fade q 0 0.03 0.028
cat_to "$TMP/ls.wav" "$TMP/ls1.wav" "$TMP/ls2.wav"
sox -R -q "$TMP/ls.wav" "$TMP/ls2f.wav" gain -6 lowpass 5000
finish light_switch "$TMP/ls2f.wav"

# Lullaby: a music-box tune of eight notes; it loops under her snoring.
tune lullaby 0.5 0.45 sine 2/1 0.3 -12 659 784 1047 784 880 784 659 587

# Tick-tock loop: a clock hurrying (sleep skipped forward).
syn "$TMP/tt1.wav" synth 0.015 square 3000 fade q 0 0.015 0.013
syn "$TMP/tt2.wav" synth 0.015 square 2000 fade q 0 0.015 0.013
syn "$TMP/ttgap.wav" synth 0.235 sine 0 gain -100
cat_to "$TMP/ticktock.wav" "$TMP/tt1.wav" "$TMP/ttgap.wav" "$TMP/tt2.wav" "$TMP/ttgap.wav"
finish tick_tock "$TMP/ticktock.wav"

# Decorating loop: a light marimba tune of twelve notes over a soft bass,
# played while a decoration screen is open.
tune decor_loop 0.3 0.22 triangle 1/2 0.25 -9 523 659 784 659 587 698 880 698 523 659 784 1047


# The doctor's check.
# Heartbeat: two soft low thumps, twice.
syn "$TMP/hb1.wav" synth 0.09 sine 70:45 fade q 0.005 0.09 0.07
syn "$TMP/hbgap.wav" synth 0.12 sine 0 gain -100
syn "$TMP/hbrest.wav" synth 0.45 sine 0 gain -100
cat_to "$TMP/heartbeat.wav" "$TMP/hb1.wav" "$TMP/hbgap.wav" "$TMP/hb1.wav" "$TMP/hbrest.wav" "$TMP/hb1.wav" "$TMP/hbgap.wav" "$TMP/hb1.wav"
finish heartbeat "$TMP/heartbeat.wav"

# Thermometer beep: three short high beeps.
syn "$TMP/bp.wav" synth 0.08 sine 2900 gain -8 fade q 0.003 0.08 0.01
syn "$TMP/bpgap.wav" synth 0.07 sine 0 gain -100
cat_to "$TMP/beep.wav" "$TMP/bp.wav" "$TMP/bpgap.wav" "$TMP/bp.wav" "$TMP/bpgap.wav" "$TMP/bp.wav"
finish thermometer_beep "$TMP/beep.wav"

# Ultrasound hum: a soft pulsing drone that loops.
syn "$TMP/hum.wav" synth 1.0 sine 220 sine 331 gain -14 tremolo 3 60 lowpass 1500
finish ultrasound_hum "$TMP/hum.wav"

# Tape measure: the zip of the tape pulled out.
syn "$TMP/zip.wav" synth 0.35 whitenoise gain -14 bandpass 3000 1500 tremolo 40 80 fade q 0.01 0.35 0.08
finish tape_zip "$TMP/zip.wav"

# Cuff pump: three squeezes of the bulb.
syn "$TMP/pu.wav" synth 0.14 brownnoise gain -12 lowpass 900 fade q 0.02 0.14 0.08
syn "$TMP/pugap.wav" synth 0.12 sine 0 gain -100
cat_to "$TMP/pump.wav" "$TMP/pu.wav" "$TMP/pugap.wav" "$TMP/pu.wav" "$TMP/pugap.wav" "$TMP/pu.wav"
finish cuff_pump "$TMP/pump.wav"

# The cuff letting go: a falling hiss.
syn "$TMP/hiss.wav" synth 0.8 pinknoise gain -14 highpass 2000 fade q 0.02 0.8 0.6
finish cuff_release "$TMP/hiss.wav"

# Gel squish: a wet, wobbling squeeze.
syn "$TMP/sq.wav" synth 0.3 brownnoise gain -12 lowpass 1200 tremolo 22 70 fade q 0.02 0.3 0.15
finish gel_squish "$TMP/sq.wav"

# Tap-the-colour.
# Ribbit: a frog's short double croak (a frog tapped).
syn "$TMP/rb1.wav" synth 0.09 square 180:320 gain -14 lowpass 1400 tremolo 60 80 fade q 0.005 0.09 0.04
syn "$TMP/rb2.wav" synth 0.11 square 220:380 gain -14 lowpass 1400 tremolo 60 80 fade q 0.005 0.11 0.05
syn "$TMP/rbgap.wav" trim 0 0.04
cat_to "$TMP/ribbit.wav" "$TMP/rb1.wav" "$TMP/rbgap.wav" "$TMP/rb2.wav"
finish ribbit "$TMP/ribbit.wav"

# Pond tune: a bouncy marimba line of eight notes that loops under the game.
i=0
for f in 523 659 784 659 587 698 880 698; do
  syn "$TMP/pt$i.wav" synth 0.25 sine $f fade q 0.004 0.25 0.2 gain -9
  i=$((i + 1))
done
cat_to "$TMP/pond.wav" "$TMP"/pt{0..7}.wav
finish pond_tune "$TMP/pond.wav"

# Paint fill: a soft wet plop of paint landing on the page.
syn "$TMP/pf1.wav" synth 0.18 sine 420:180 fade q 0.004 0.18 0.12 gain -6
syn "$TMP/pf2.wav" synth 0.18 brownnoise gain -18 lowpass 1400 fade q 0.004 0.18 0.14
mix_to "$TMP/pf.wav" "$TMP/pf1.wav" "$TMP/pf2.wav"
finish paint_fill "$TMP/pf.wav"

# Eraser: a short dry rub on paper.
syn "$TMP/er.wav" synth 0.25 pinknoise gain -14 bandpass 2500 1200 tremolo 28 60 fade q 0.01 0.25 0.1
finish erase_rub "$TMP/er.wav"

# Brush stroke loop: a steady soft bristle hiss that loops without a seam.
syn "$TMP/br.wav" synth 1.0 pinknoise gain -16 bandpass 1800 900 tremolo 6 30
finish brush_loop "$TMP/br.wav"

# Colouring tune: a calm music-box phrase in G major, looped by the scene.
notes=()
i=10
for n in 392 494 587 494 523 659 587 494 440 523 659 784 740 587 494 392; do
  tone "$TMP/cm$i.wav" 0.4 sine $n 0.35
  notes+=("$TMP/cm$i.wav"); i=$((i + 1))
done
cat_to "$TMP/colouring.wav" "${notes[@]}"
finish colouring_tune "$TMP/colouring.wav"

# The maker's logo: a rising shimmer as the lines draw, then a bright two-note chime.
syn "$TMP/lg1.wav" synth 1.2 sine 300-1200 synth 1.2 sine mix 900-2400 fade q 0.05 1.2 0.6 gain -12 tremolo 12 40
finish logo_shimmer "$TMP/lg1.wav"
tone "$TMP/lg2a.wav" 0.5 sine 1319 0.45
tone "$TMP/lg2b.wav" 0.9 sine 1976 0.85
cat_to "$TMP/lg2.wav" "$TMP/lg2a.wav" "$TMP/lg2b.wav"
finish logo_chime "$TMP/lg2.wav"

# The birth-year list's tick: a tiny dry click of a wheel passing a notch.
syn "$TMP/tick.wav" synth 0.03 square 2200 fade q 0.001 0.03 0.025 gain -10 highpass 900
finish year_tick "$TMP/tick.wav"

echo "wrote $(ls "$OUT"/*.wav | wc -l) clips, $(du -ch "$OUT"/*.wav | tail -1 | cut -f1) in $OUT"
