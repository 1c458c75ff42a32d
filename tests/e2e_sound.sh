#!/usr/bin/env bash
# The real program's music reaches a sound server: a private PulseAudio server
# with a null sink, reached by PortAudio through ALSA's pulse plugin. The sink's
# monitor is recorded with parec and measured with sox: music while the main
# window is up, silence after "Audio Control" > "Music OFF", and "Quit" ends
# the program with status 0.
# Needs pulseaudio, pulseaudio-utils, libasound2-plugins, sox, xvfb, xdotool.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_DATA_DIR:?}"

for tool in pulseaudio pactl parec sox Xvfb xdotool timeout dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "e2e_sound: $tool is missing"; exit 1; }
done

work=$(mktemp -d /tmp/velwyn-sound.XXXXXX)
pulse=""
source "$(dirname "$0")/e2e-common.sh"
cleanup() {
    stop_session
    stop "$pulse"
    rm -rf "$work"
}
trap cleanup EXIT

start_pulse velwyn 2>"$work/why" || fatal "$(cat "$work/why")"

start_session 2>"$work/why" || fatal "$(cat "$work/why")"
start_program
open_main_window 2>"$work/why" || fatal "$(cat "$work/why")"

# The program's stream shows up on the server as a sink input.
playing() { timeout 2 pactl list short sink-inputs 2>/dev/null | grep -q .; }
for _ in $(seq 50); do playing && break; sleep 0.1; done

# RMS amplitude (0..1) of a few seconds of the null sink's monitor.
record() { # name seconds
    timeout "$2" parec -d velwyn.monitor --format=s16le --rate=44100 --channels=2 \
        --raw >"$work/$1.raw" 2>"$work/$1.err" || true
    [ -s "$work/$1.raw" ] || { echo none; return; }
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/$1.raw" -n stat 2>&1 |
        awk '/^RMS +amplitude/ {print $3}'
}
# Both sides must be measured numbers: a failed recording fails either check.
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a ~ /^[0-9.e+-]+$/ && b ~ /^[0-9.e+-]+$/ && a + 0 > b + 0) }'; }

sleep 0.5
music=$(record music 3)
echo "music playing: RMS amplitude $music over $(stat -c %s "$work/music.raw") bytes"
check "music reaches the sound server" above "$music" 0.01

# "Audio Control" > "Music OFF", found by their accessible names.
a11y menu "Audio Control" "Music OFF" 2>"$work/why" || fatal "$(cat "$work/why")"
sleep 1
kill -0 "$app" 2>/dev/null || fatal "program ended after Music OFF"
quiet=$(record quiet 3)
echo "after Music OFF: RMS amplitude $quiet"
check "Music OFF silences the music" above 0.001 "$quiet"

quit_program
finish
