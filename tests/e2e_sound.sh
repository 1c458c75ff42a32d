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

# Everything the server and its clients keep goes under $work: home, runtime
# folder, configuration, and the socket. Nothing of the system's sound set-up
# is used or touched.
mkdir -p "$work/home/.config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
export PULSE_RUNTIME_PATH=$work/runtime PULSE_STATE_PATH=$work/runtime
export PULSE_SERVER=unix:$work/pulse.sock
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG=$work/client.conf
# ALSA reads this file instead of the system's configuration: its only
# device, the default, is the pulse plugin, which follows PULSE_SERVER.
cat >"$work/asound.conf" <<'CONF'
pcm.!default { type pulse }
ctl.!default { type pulse }
CONF
export ALSA_CONFIG_PATH=$work/asound.conf
unset DBUS_SESSION_BUS_ADDRESS

# -n: no default.pa, only the modules named here. Root runs a per-user server
# only with --system=false; the anonymous socket needs no cookie.
(cd "$work" && exec pulseaudio -n --daemonize=no --system=false --use-pid-file=no \
    --exit-idle-time=-1 --disallow-exit --disallow-module-loading=no \
    --log-target=stderr --log-level=warning \
    -L "module-null-sink sink_name=velwyn rate=44100 channels=2" \
    -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1") \
    >"$work/pulse.log" 2>&1 </dev/null &
pulse=$!
for _ in $(seq 50); do
    timeout 2 pactl list short sinks 2>/dev/null | grep -q '^[0-9]*[[:space:]]velwyn[[:space:]]' && break
    kill -0 "$pulse" 2>/dev/null || fatal "pulseaudio did not start"
    sleep 0.1
done
timeout 2 pactl list short sinks 2>/dev/null | grep -q velwyn || fatal "no null sink 'velwyn'"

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
