#!/usr/bin/env bash
# Renders one tune (.abc) or sound recipe (.sfx) to Ogg Vorbis. See docs/sound.md.
# Usage: render.sh SOURCE OUTPUT.ogg
set -euo pipefail
export LC_ALL=C

source_file=$1
output=$2
soundfont=${BRAMBOK_SOUNDFONT:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
cache=${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/brambok/sound

readonly rate=44100
readonly ticks_per_beat=480
readonly music_rms_db=-17
readonly cache_days=30

fail() {
    echo "$source_file: $*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.10g\", $* }"; }

# Repeatable noise and no dither, so that a source always gives the same bytes.
sox() { command sox -R -D -V1 "$@"; }

# --- Tunes -------------------------------------------------------------------------------------

# to_midi ABC MIDI: a bar of the wrong length is only a warning to abc2midi, but an error to us.
to_midi() {
    local report
    report=$(abc2midi "$1" -o "$2" 2>&1)
    if grep -qE 'Warning|Error' <<<"$report"; then fail "$report"; fi
}

# play_midi MIDI WAV
play_midi() {
    fluidsynth -niq -r $rate -g 0.4 -O float -T wav -F "$2" -o synth.dynamic-sample-loading=1 \
        -o synth.chorus.active=0 -o synth.reverb.room-size=0.55 -o synth.reverb.level=0.6 \
        "$soundfont" "$1" >"$work/synth.log" 2>&1 || fail "$(cat "$work/synth.log")"
}

# loop_samples MIDI: the length of the tune. Every voice must last the same number of beats.
loop_samples() {
    local events beats beat_microseconds
    events=$(mftext "$1")
    beats=$(awk -F'[= ]+' -v beat=$ticks_per_beat \
        '/Track start/ { notes = 0 } /Note on/ { notes = 1 }
         /end of track/ && notes { print int($2 / beat + 0.5) }' <<<"$events" | sort -u | xargs)
    [[ $beats =~ ^[0-9]+$ ]] || fail "the voices differ in length: $beats beats"
    beat_microseconds=$(awk -F= '/Tempo/ { print $NF; exit }' <<<"$events")
    echo $((beats * beat_microseconds * rate / 1000000))
}

# fold WAV SAMPLES OUT [effects]: lays whatever rings on after SAMPLES over the start.
fold() {
    sox "$1" "$work/head.wav" trim 0 "$2s"
    sox "$1" "$work/tail.wav" trim "$2s" "${@:4}"
    sox -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$3" trim 0 "$2s"
}

render_tune() {
    local samples rms
    to_midi "$source_file" "$work/tune.mid"
    samples=$(loop_samples "$work/tune.mid")
    play_midi "$work/tune.mid" "$work/played.wav"
    fold "$work/played.wav" "$samples" "$work/loop.wav"
    rms=$(sox "$work/loop.wav" -n stats 2>&1 | awk '/RMS lev dB/ { print $4 }')
    sox "$work/loop.wav" -b 16 "$work/clip.wav" gain -l "$(calc "$music_rms_db - ($rms) + 1")" gain -1
}

# --- The words of a recipe ---------------------------------------------------------------------

layers=()
finishing=()
peak_db=-3
loop_seconds=

# add_layer AT DB INPUT [effects]: DB is the layer's peak, whatever its effects did to the level.
add_layer() {
    local file=$work/layer${#layers[@]}.wav
    sox -r $rate "$3" -c 1 -e float -b 32 "$file" "${@:4}" gain -n "$(calc "$2 - 12")" pad "$1"
    layers+=(-v 1 "$file")
}

# hit|swell|hold AT DB SECONDS WAVE [FREQUENCY] [effects]: a sox `synth` under one of three envelopes.
hit() {
    local decay=(fade t 0.001 "$3" "$(calc "$3 - 0.002")")
    add_layer "$1" "$2" -n synth "${@:3}" "${decay[@]}" "${decay[@]}"
}
swell() { add_layer "$1" "$2" -n synth "${@:3}" fade h "$(calc "$3 * 0.45")" "$3" "$(calc "$3 * 0.5")"; }
hold() { add_layer "$1" "$2" -n synth "${@:3}" fade h 0.008 "$3" 0.015; }

# speak AT DB VOICE PITCH WORDS_PER_MINUTE TEXT [effects]: phonemes go in [[double brackets]].
speak() {
    espeak-ng -z -v "$3" -p "$4" -s "$5" -w "$work/speech.wav" "$6"
    sox "$work/speech.wav" -r $rate "$work/spoken.wav" gain -9 silence 1 0.002 0.3%
    add_layer "$1" "$2" "$work/spoken.wav" "${@:7}"
}

# notes AT DB PROGRAM TEMPO ABC [effects]: sixteenth notes on a General MIDI instrument (from 0).
notes() {
    printf 'X:1\nM:none\nL:1/16\nQ:1/4=%s\nK:C\n%%%%MIDI program %s\n%%%%MIDI chordattack 0\n%s\n' \
        "$4" "$3" "$5" >"$work/notes.abc"
    to_midi "$work/notes.abc" "$work/notes.mid"
    play_midi "$work/notes.mid" "$work/notes.wav"
    add_layer "$1" "$2" "$work/notes.wav" remix - "${@:6}"
}

# finish EFFECTS: applied to the mix of all layers.
finish() { finishing=("$@"); }

# peak DB: the level of the finished clip.
peak() { peak_db=$1; }

# loop SECONDS: the clip repeats after SECONDS; layers must run at least 0.3 s longer, to cross-fade.
loop() { loop_seconds=$1; }

render_recipe() {
    # shellcheck source=/dev/null
    source "$source_file"
    local combine=(-m)
    ((${#layers[@]} > 3)) || combine=()
    sox "${combine[@]}" "${layers[@]}" "$work/mix.wav" pad 0 1.5 "${finishing[@]}" highpass 25 gain -n -6
    if [[ $loop_seconds ]]; then
        sox "$work/mix.wav" "$work/rising.wav" trim 0.05 fade t 0.2
        fold "$work/rising.wav" "$(calc "int($loop_seconds * $rate)")" "$work/cut.wav" fade t 0 0.2 0.2
    else
        sox "$work/mix.wav" "$work/cut.wav" reverse silence 1 1s -54d fade t 0.01 reverse
    fi
    sox "$work/cut.wav" -b 16 "$work/clip.wav" gain -n "$peak_db"
}

# --- Rendering, through a cache shared by every build folder ------------------------------------

key=$({ cat "$0" "$source_file"; echo "$soundfont"; } | sha256sum)
cached=$cache/${key:0:32}.ogg
mkdir -p "$(dirname "$output")"
if [[ -s $cached ]] && cp "$cached" "$output"; then
    touch "$cached" 2>/dev/null || true
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $source_file in
    *.abc) render_tune ;;
    *.sfx) render_recipe ;;
    *) fail "neither a tune nor a recipe" ;;
esac
oggenc --quiet --quality 4 --serial 1 --output "$work/clip.ogg" "$work/clip.wav"
cp "$work/clip.ogg" "$output"

# The cache only saves time, so one that cannot be written is no failure.
{
    mkdir -p "$cache" && cp "$output" "$cached.$$" && mv "$cached.$$" "$cached" &&
        find "$cache" -type f -mtime +$cache_days -delete
} 2>/dev/null || true
