#!/usr/bin/env bash
# Synthesises the game's nine sound clips with sox into this folder.
# Short mono PCM WAV files, soft envelopes, no clipping; every run gives the same files
# (-R: fixed noise seed, -D: no dither). Clip lengths are given in samples.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here}"
command -v sox >/dev/null || { echo "make-sounds: sox is missing (apt-get install sox)" >&2; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

s() { sox -R -D -V1 "$@"; }

# Working format: 44.1 kHz 16-bit mono; each clip is resampled to its own rate at the end.
work=(-r 44100 -b 16 -c 1)

# finish <in> <out name> <rate> <samples>: resample, cut to length, fade the last 3 ms out.
finish() {
    s "$1" -r "$3" -b 16 -c 1 "$out/$2.wav" rate -v "$3" trim 0 "$4"s pad 0 "$4"s trim 0 "$4"s \
        fade t 0 "$4"s 0.003
}

# --- SoundPik: the score counter's tick, a tiny bright blip (40 ms).
s -n "${work[@]}" "$tmp/pik.wav" synth 0.045 sine 1568 fade l 0.001 0.045 0.040 gain -n -7
finish "$tmp/pik.wav" SoundPik 8000 325

# --- SoundZnik: balls vanish, a quick rising "fwip" (41 ms).
s -n "${work[@]}" "$tmp/znik.wav" synth 0.045 sine 520:2300 \
    fade h 0.004 0.045 0.030 gain -n -8
finish "$tmp/znik.wav" SoundZnik 8000 332

# --- SoundClick: a soft wooden click (57 ms).
s -n "${work[@]}" "$tmp/click-tone.wav" synth 0.06 sine 1100:700 fade l 0 0.06 0.055
s -n "${work[@]}" "$tmp/click-noise.wav" synth 0.06 pinknoise fade l 0 0.06 0.058 \
    highpass 900 lowpass 4000
s -m -v 0.8 "$tmp/click-tone.wav" -v 0.5 "$tmp/click-noise.wav" "$tmp/click.wav" gain -n -4
finish "$tmp/click.wav" SoundClick 11025 629

# --- SoundBeep: the training clock's last seconds, a round beep (100 ms).
s -n "${work[@]}" "$tmp/beep1.wav" synth 0.1 sine 880 fade h 0.006 0.1 0.035
s -n "${work[@]}" "$tmp/beep2.wav" synth 0.1 sine 1760 fade h 0.006 0.1 0.05
s -m -v 0.85 "$tmp/beep1.wav" -v 0.2 "$tmp/beep2.wav" "$tmp/beep.wav" gain -n -9
finish "$tmp/beep.wav" SoundBeep 11025 1104

# --- SoundGunShot: a ball is shot away, a muffled pop with a low thump (0.2 s).
s -n "${work[@]}" "$tmp/shot-noise.wav" synth 0.2 brownnoise fade l 0.001 0.2 0.19 \
    lowpass 2400 highpass 120
s -n "${work[@]}" "$tmp/shot-thump.wav" synth 0.2 sine 180:45 fade l 0.002 0.2 0.18
s -m -v 0.9 "$tmp/shot-noise.wav" -v 0.8 "$tmp/shot-thump.wav" "$tmp/shot.wav" gain -n -3
finish "$tmp/shot.wav" SoundGunShot 11025 2190

# --- Sounderror: something is not allowed, a gentle falling "uh-oh" (0.45 s).
s -n "${work[@]}" "$tmp/err1.wav" synth 0.19 triangle 392 fade h 0.01 0.19 0.06 lowpass 1400
s -n "${work[@]}" "$tmp/err2.wav" synth 0.27 triangle 311 fade h 0.01 0.27 0.16 lowpass 1200
s "$tmp/err1.wav" "$tmp/err2.wav" "$tmp/err.wav" gain -n -8
finish "$tmp/err.wav" Sounderror 11025 4976

# Plucked notes for the two bonus sounds.
note() { # note <file> <Hz> <delay s> <length s>
    s -n "${work[@]}" "$1" synth "$4" pluck "$2" fade l 0.002 "$4" "$4" lowpass 4500 pad "$3" 0
}

# --- SoundClickBonus: a bonus is pressed, two quick chime notes (0.23 s).
note "$tmp/cb1.wav" 1319 0 0.2
note "$tmp/cb2.wav" 1976 0.07 0.17
s -m "$tmp/cb1.wav" "$tmp/cb2.wav" "$tmp/cb.wav" gain -n -4
finish "$tmp/cb.wav" SoundClickBonus 22050 5177

# --- SoundBonus: the super bonus, a rising arpeggio with a little room (0.76 s).
note "$tmp/b1.wav" 1047 0 0.5
note "$tmp/b2.wav" 1319 0.09 0.5
note "$tmp/b3.wav" 1568 0.18 0.5
note "$tmp/b4.wav" 2093 0.27 0.5
s -m "$tmp/b1.wav" "$tmp/b2.wav" "$tmp/b3.wav" "$tmp/b4.wav" "$tmp/bonus-dry.wav"
s "$tmp/bonus-dry.wav" "$tmp/bonus.wav" pad 0 0.2 reverb 35 50 60 gain -n -3 \
    fade t 0 0.77 0.25
finish "$tmp/bonus.wav" SoundBonus 22050 16862

# --- SoundClap: applause, three people clapping a few times (0.73 s).
claps=()
i=0
for t in 0.000:1500 0.160:1300 0.320:1600 0.480:1400 \
         0.045:1900 0.210:2100 0.375:1800 0.550:2000 \
         0.090:1100 0.262:1200 0.430:1000 0.605:1150; do
    at="${t%%:*}"
    band="${t##*:}"
    # A different stretch of the same noise for every clap.
    offset="$(printf '0.%03d' $((i * 61)))"
    s -n "${work[@]}" "$tmp/clap$i.wav" synth 1 whitenoise trim "$offset" 0.05 \
        fade l 0.001 0.05 0.048 sinc -n 255 "$((band - 600))-$((band + 700))" pad "$at" 0
    claps+=("$tmp/clap$i.wav")
    i=$((i + 1))
done
s -m "${claps[@]}" "$tmp/clap-dry.wav"
s "$tmp/clap-dry.wav" "$tmp/clap.wav" pad 0 0.1 reverb 30 40 50 gain -n -3 fade t 0 0.74 0.1
finish "$tmp/clap.wav" SoundClap 22050 16040

ls -l "$out"/Sound*.wav
