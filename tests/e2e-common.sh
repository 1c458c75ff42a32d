# Shared steps of the end-to-end scripts, sourced by them: an X server of its
# own (optionally with a window manager), a private session bus for the
# accessibility bridge, the real program in its data folder, and the way to its
# main window through the program's accessible names.
# Each function returns non-zero and says why on standard error when it fails.
# Expects $work (a private temp folder), VELWYN_BUILD_DIR and VELWYN_DATA_DIR.
# VELWYN_E2E_WM: "none" (default, a bare X server) or "openbox".
# screen_size: the X server's screen, 1024x768 unless the script sets it first.
#
# Every wait is bounded: each call to another program runs under `timeout`, and
# every loop has a fixed number of rounds. Every service started here writes its
# output to a file in $work, never to the test's own output: ctest reads that
# pipe until the last process holding it ends, so a daemon that inherited it
# would hold the test open after the script had finished.

caption="Corvan Tarot - The Ostrane Arcane - Velwyn Edition"
card_caption="Corvan Tarot - Velwyn Edition"
wm=${VELWYN_E2E_WM:-none}
screen_size=${screen_size:-1024x768}
atspi="$(dirname "${BASH_SOURCE[0]}")/e2e_atspi.py"
xvfb="" windowmanager="" bus="" app=""

say() { echo "$(basename "$0" .sh) [$wm]: $*"; }

# The tally of a script's checks; fatal ends the script after showing the tail
# of each log it finds in $work.
passed=0 failed=0
check() { # description, then a command that must succeed
    local what=$1; shift
    if "$@"; then passed=$((passed + 1)); say "ok: $what"
    else failed=$((failed + 1)); say "FAILED: $what"; fi
}
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ] && exit 0 || exit 1
}
fatal() {
    say "$*"
    for log in pulse app openbox dbus xvfb; do
        [ -s "$work/$log.log" ] && { echo "--- $log.log"; tail -20 "$work/$log.log"; }
    done
    failed=$((failed + 1))
    finish
}

source "$(dirname "${BASH_SOURCE[0]}")/private-services.sh" # stop, start_pulse

stop_session() {
    stop "$app"; app=""
    stop "$windowmanager"; windowmanager=""
    stop "$bus"; bus=""
    stop "$xvfb"; xvfb=""
}

x() { timeout -k 1 5 "$@"; } # one bounded call to an X client

# Xvfb on a free display of its own choosing; sets xvfb and DISPLAY. -noreset:
# without it the server resets whenever its last client disconnects (a probe
# below), and a client that connects during the reset is refused.
start_xvfb() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 ${screen_size}x24 -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(head -n1 "$work/display")
    for _ in $(seq 50); do x xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    x xdotool getdisplaygeometry >/dev/null 2>&1 ||
        { echo "X server $DISPLAY does not answer" >&2; return 1; }
}

# openbox with its default configuration, when VELWYN_E2E_WM asks for it; waits
# until it has taken the screen (_NET_SUPPORTING_WM_CHECK on the root window).
start_wm() {
    [ "$wm" = none ] && return 0
    [ "$wm" = openbox ] || { echo "unknown window manager '$wm'" >&2; return 1; }
    command -v openbox >/dev/null || { echo "openbox is not installed" >&2; return 1; }
    openbox --sm-disable >"$work/openbox.log" 2>&1 </dev/null &
    windowmanager=$!
    for _ in $(seq 100); do
        x xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$windowmanager" 2>/dev/null || break
        sleep 0.1
    done
    echo "openbox did not take the screen" >&2
    return 1
}

# A session bus of the test's own: the program's accessibility bridge asks it
# for the accessibility bus, which it starts on demand (at-spi-bus-launcher).
# Nothing of the machine's own session is used.
start_bus() {
    rm -f "$work/bus"
    mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$work/bus" >"$work/dbus.log" 2>&1 </dev/null &
    bus=$!
    for _ in $(seq 50); do [ -s "$work/bus" ] && break; sleep 0.1; done
    [ -s "$work/bus" ] || { echo "dbus-daemon did not start" >&2; return 1; }
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
}

# X server, window manager and session bus, in this order.
start_session() {
    start_xvfb && start_wm && start_bus
}

# The program in its data folder on that display, its accessibility bridge on,
# with the given arguments; sets app. The program chooses its Qt platform
# unless program_platform names one.
start_program() {
    (unset QT_QPA_PLATFORM; [ -z "${program_platform:-}" ] || export QT_QPA_PLATFORM=$program_platform
        cd "$VELWYN_DATA_DIR" &&
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$VELWYN_BUILD_DIR/velwyn" "$@") \
        >"$work/app.log" 2>&1 </dev/null &
    app=$!
}

# One bounded call of the accessibility driver.
a11y() { timeout -k 1 30 /usr/bin/python3 "$atspi" "$@"; }

# Clicks the middle of a control found by its role and name (x y w h on stdin).
click_at() { # x y w h
    x xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}

# Waits for the title screen, clicks its credits box, and waits for the main
# window's "Shuffle and Lay Cards" button; sets X, Y, WIDTH, HEIGHT of the main
# window and title, the title screen's place before the click.
open_main_window() {
    local credits geom
    credits=$(a11y --timeout 20 find filler Credits) ||
        { echo "title screen did not open" >&2; return 1; }
    title=$(a11y frames | grep -F " $caption" | awk '$3 == 794 {print $1, $2, $3, $4; exit}')
    kill -0 "$app" 2>/dev/null || { echo "program ended on the title screen" >&2; return 1; }
    click_at $credits
    a11y --timeout 15 find "push button" "Shuffle and Lay Cards" >/dev/null ||
        { echo "main window did not open" >&2; return 1; }
    geom=$(a11y frames | grep -F " $caption" | awk '$3 == 794 && $4 > 615 {print $1, $2, $3, $4; exit}')
    [ -n "$geom" ] || { echo "main window has not the expected size" >&2; return 1; }
    read -r X Y WIDTH HEIGHT <<<"$geom"
}

# Chooses "Quit" and checks that the program ends, with status 0, within 5 s.
quit_program() {
    a11y press "menu item" "Quit"
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then
        check "Quit ends the program" false
    else
        local rc
        wait "$app" && rc=0 || rc=$?
        app=""
        check "Quit ends the program with status 0 (got $rc)" test "$rc" -eq 0
    fi
}
