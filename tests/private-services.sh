# Shell steps shared by the end-to-end tests (through e2e-common.sh) and
# bench/run.sh, sourced by them: ending a process they started, and a private
# PulseAudio server with one null sink.
# Expects $work (a private temp folder).

# Ends a process we started and waits for it, so none outlives the script.
stop() { # pid
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# A private PulseAudio server whose only sink is a null sink named SINK, reached
# by PortAudio through ALSA's pulse plugin; sets pulse. Everything the server
# and its clients keep goes under $work: home, runtime folder, configuration,
# and the socket. Nothing of the system's sound set-up is used or touched.
# Returns non-zero and says why on standard error when the sink does not come.
start_pulse() { # sink
    local sink=$1
    mkdir -p "$work/home/.config" "$work/runtime"
    chmod 700 "$work/runtime"
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
    export PULSE_RUNTIME_PATH=$work/runtime PULSE_STATE_PATH=$work/runtime
    export PULSE_SERVER=unix:$work/pulse.sock
    printf 'autospawn = no\n' >"$work/client.conf"
    export PULSE_CLIENTCONFIG=$work/client.conf
    # ALSA reads this file instead of the system's configuration: its only
    # device, the default, is the pulse plugin, which follows PULSE_SERVER.
    printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' >"$work/asound.conf"
    export ALSA_CONFIG_PATH=$work/asound.conf
    unset DBUS_SESSION_BUS_ADDRESS

    # -n: no default.pa, only the modules named here. Root runs a per-user
    # server only with --system=false; the anonymous socket needs no cookie.
    (cd "$work" && exec pulseaudio -n --daemonize=no --system=false --use-pid-file=no \
        --exit-idle-time=-1 --disallow-exit --disallow-module-loading=no \
        --log-target=stderr --log-level=warning \
        -L "module-null-sink sink_name=$sink rate=44100 channels=2" \
        -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1") \
        >"$work/pulse.log" 2>&1 </dev/null &
    pulse=$!
    local sinks="^[0-9]*[[:space:]]$sink[[:space:]]"
    for _ in $(seq 50); do
        timeout 2 pactl list short sinks 2>/dev/null | grep -q "$sinks" && return 0
        kill -0 "$pulse" 2>/dev/null || { echo "pulseaudio did not start" >&2; return 1; }
        sleep 0.1
    done
    echo "no null sink '$sink'" >&2
    return 1
}
