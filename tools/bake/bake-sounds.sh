#!/bin/bash
# Bakes one file of effect recipes (.sfx) or one score (.abc) to MP3; see art/sounds/README.md.
# Usage: bake-sounds.sh SOURCE SOUNDFONT OUTPUT-FOLDER
set -euo pipefail -o noglob
export LC_ALL=C
# Repeatable noise and no dither: the same source always gives the same bytes.
export SOX_OPTS="-R -D -V1"

readonly source=$1 soundfont=$2 folder=$3
readonly rate=44100
# The level of a sound's loudest moment, in dB below full scale. Several can overlap unclipped.
readonly effect_level=-18 music_level=-24

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$folder"

fail() {
  echo "$source: $*" >&2
  exit 1
}

calc() { awk "BEGIN { print $* }"; }

# perform SCORE WAV
perform() {
  abc2midi "$1" -o "$work/score.mid" >"$work/abc.log"
  if grep -E '^(Error|Warning)' "$work/abc.log" >&2; then fail "faulty notes"; fi
  fluidsynth -niq -f /dev/null -C0 -g 0.3 -r $rate -O float -o synth.reverb.level=0.5 \
    -o synth.lock-memory=0 -F "$2" "$soundfont" "$work/score.mid"
}

# Each kind of layer writes sound.wav from the rest of its line.
synth() { sox -r $rate -c 1 -n "$work/sound.wav" synth "$1" "$2" "$3" gain -18 "${@:4}"; }
layer_hit() { synth "$@" fade h 0.003 fade t 0 "$1" "$1" fade t 0 "$1" "$1"; }
layer_swell() { synth "$@" fade h "$(calc "$1 * 0.49")" "$1"; }
layer_hold() { synth "$@" fade q 0.05 "$1"; }
layer_say() { espeak-ng -v "en-us+$1" -p "$2" -s "$3" -a 60 -z -w "$work/sound.wav" "${*:4}"; }
layer_notes() {
  printf '%s\n' X:1 M:none L:1/16 "Q:1/4=$(($2 * 15))" K:C "%%MIDI program $1" \
    "%%MIDI beat 100 100 100 1" "%%MIDI chordattack 0" "${*:3} z$2" >"$work/notes.abc"
  perform "$work/notes.abc" "$work/sound.wav"
}

# add_layer STARTS DB KIND ARGUMENT...
add_layer() {
  [[ $(type -t "layer_$3") ]] || fail "\"$name\" has a layer of the unknown kind \"$3\""
  "layer_$3" "${@:4}"
  local start
  for start in ${1//,/ }; do
    local layer=$work/layer${#layers[@]}.wav
    sox "$work/sound.wav" -b 32 "$layer" remix - rate $rate gain -n $(($2 - 18)) pad "$start"
    layers+=(-v 1 "$layer")
  done
}

# Cuts mix.wav to $seconds and lays what rang on past the end over its start, so it loops unbroken.
close_loop() {
  sox "$work/mix.wav" "$work/body.wav" pad 0 "$seconds" trim 0 "$seconds"
  sox "$work/mix.wav" "$work/tail.wav" pad 0 "$seconds" trim "$seconds" "$seconds"
  sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/cut.wav"
}

# encode LEVEL: levels cut.wav, weighing its pitches roughly as the ear does, and writes the MP3.
encode() {
  local loudest
  loudest=$(sox "$work/cut.wav" -n remix - highpass 80 treble 4 1500 pad 0.3 0.1 stats -w 0.05 2>&1 |
    awk '/^RMS Pk/ { print $4 }')
  # Only at a variable bit rate does the encoder note its padding, which the decoder then drops.
  sox "$work/cut.wav" -C -3.2 "$work/baked.mp3" gain "$(calc "$1 - ($loudest)")"
  mv "$work/baked.mp3" "$folder/$name.mp3"
}

finish_effect() {
  [[ $name ]] || return 0
  ((${#layers[@]})) || fail "\"$name\" has no layers"
  sox -m "${layers[@]}" -r $rate -c 1 -n -b 32 "$work/mix.wav" trim 0 "$(calc "2 * $seconds")" \
    highpass 60 lowpass 9000
  if [[ $form == loop ]]; then
    close_loop
  else
    sox "$work/mix.wav" "$work/cut.wav" fade h 0.001 "$seconds" "$(calc "$seconds / 4")"
  fi
  encode $effect_level
}

bake_effects() {
  local form name='' seconds layers words
  while read -ra words -u 3; do
    case ${words[0]:-#} in
      \#*) ;;
      effect | loop)
        finish_effect
        form=${words[0]} seconds=${words[1]} name=${words[*]:2} layers=()
        ;;
      *) add_layer "${words[@]}" ;;
    esac
  done 3<"$source"
  finish_effect
}

bake_music() {
  local seconds name
  read -r _ _ seconds name < <(grep '^% music ' "$source") || fail 'no "% music" line'
  perform "$source" "$work/mix.wav"
  close_loop
  encode $music_level
}

if [[ $source == *.abc ]]; then bake_music; else bake_effects; fi
