#!/usr/bin/env bash
# The real program under Xvfb against faults, each case in a fresh copy of the
# data folder: every data file missing, cut in half, or replaced by random
# bytes; no sound device; a deck whose card is a link to a FIFO; no printer
# (in every case). Each case starts the program, answers its message boxes
# (reading each through AT-SPI, as a screen reader would), opens the main
# window, deals, opens position 1, presses
# "Print Reading", "Lace Cursor" and "Andante" (through AT-SPI too), and quits.
# It passes when only the stated messages appeared (and the one saying that no
# printer is set up), "Quit" ended the program with status 0, standard error
# held nothing but the one "no music" line where no device exists, and every
# file of the folder is unchanged (hashes before and after). All cases share
# one X server. First, without any display, with a platform plug-in that is
# not installed, an X server that never answers, and Qt's options naming a
# device, a FIFO or a huge window: one line and status 1, where Qt alone would
# abort, hang or grow without bound.
# Needs xvfb, xdotool, dbus (dbus-run-session, gdbus), at-spi2-core and
# python3-pyatspi.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_DATA_DIR:?}"

for tool in Xvfb xdotool timeout sha256sum truncate dbus-run-session gdbus; do
    command -v "$tool" >/dev/null || { echo "e2e_faults: $tool is missing"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "e2e_faults: python3-pyatspi is missing"; exit 1; }

# A session bus of its own, so the accessibility bus and the program's bridge
# to it are private to this test.
if [ -z "${VELWYN_FAULTS_BUS:-}" ]; then
    VELWYN_FAULTS_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

source_data=$VELWYN_DATA_DIR
work=$(mktemp -d /tmp/velwyn-faults.XXXXXX)
source "$(dirname "$0")/e2e-common.sh"
cleanup() {
    stop "$app"
    stop "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT

# Nothing of the machine's sound, print or desktop set-up is reached: ALSA reads
# only the file named here, no sound server, no print scheduler.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
unset PULSE_SERVER
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG=$work/client.conf JACK_NO_START_SERVER=1
export CUPS_SERVER=$work/no-scheduler.sock
printf 'pcm.!default { type null }\n' >"$work/null-device.conf"
printf '# no device at all\n' >"$work/no-device.conf"
# The accessibility bus starts now, so the program's bridge finds it at start.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

box_caption=Velwyn
boxes() { xdotool search --onlyvisible --name "^$box_caption\$" 2>/dev/null || true; }

# Answers one message box: its text goes to $work/messages, then OK.
answer_box() { # window
    atspi boxes >>"$work/messages" || true
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    for _ in $(seq 50); do boxes | grep -qx "$1" || return 0; sleep 0.1; done
    echo "a message box did not close" >&2
    show_windows
    return 1
}

# Serves message boxes until `done_when` succeeds with no box up, or 60 s pass.
serve_boxes_until() { # command...
    local box
    for _ in $(seq 600); do
        box=$(boxes | head -n1)
        if [ -n "$box" ]; then answer_box "$box" || return 1; continue; fi
        "$@" && return 0
        kill -0 "$app" 2>/dev/null || { echo "program ended" >&2; return 1; }
        sleep 0.1
    done
    echo "timed out" >&2
    show_windows
    return 1
}

# Visible windows with the program's caption (the backdrop and the title screen).
windows() { (xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true) | wc -l; }
title_up() { [ "$(windows)" -ge 2 ]; }
main_window=""
main_up() {
    local w geom
    for w in $(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true); do
        geom=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/ {print $2}')
        case "$geom" in 794x6[2-4]?) main_window=$w; return 0 ;; esac
    done
    return 1
}
# A window counts as up once it has been shown for a second with no message
# box over it: boxes of a load may be mapped after the window they belong to.
settled() { # command...
    "$@" || return 1
    sleep 1
    [ -z "$(boxes)" ] && "$@"
}
exited() { ! kill -0 "$app" 2>/dev/null; }
# What is on the screen, for the log of a failed step.
show_windows() {
    local w
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
        echo "  window $w: $(xdotool getwindowname "$w" 2>/dev/null)" \
            "$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/ {print $2}')" >&2
    done
}

hashes() { # folder: every entry with its kind, and every file's hash
    (cd "$1" && find . -printf '%y %P\n' | sort && find . -type f -print0 | sort -z |
        xargs -0 sha256sum)
}
unchanged() { hashes "$1" | diff -u "$work/before" -; }

atspi() { timeout 30 /usr/bin/python3 "$(dirname "$0")/e2e_faults_atspi.py" "$@"; }

# Runs the program once in folder $1 with ALSA configuration $2 and any further
# arguments; the messages it showed are left in $work/messages, its standard
# error in $work/app.log, and the return value says whether every step up to
# its exit worked.
run_case() { # folder alsa-config [argument...]
    : >"$work/messages"
    local folder=$1 alsa=$2
    shift 2
    # --data: the folder is used even when it holds none of the data files.
    VELWYN_DATA_DIR=$folder ALSA_CONFIG_PATH=$alsa start_program --data "$folder" "$@"
    serve_boxes_until settled title_up || return 1
    xdotool mousemove 512 384 click 1
    serve_boxes_until settled main_up || return 1
    eval "$(xdotool getwindowgeometry --shell "$main_window")"
    menu=$((HEIGHT - 615))
    # "Shuffle and Lay Cards", then the tile of position 1 and a click on the
    # card window's text, which closes it (as in e2e_app.sh).
    xdotool mousemove $((X + 400)) $((Y + menu + 460)) click 1
    sleep 0.5
    xdotool mousemove $((X + 337)) $((Y + menu + 252)) click 1
    sleep 1
    local card
    card=$(xdotool search --onlyvisible --name "^Corvan Tarot - Velwyn Edition\$" 2>/dev/null |
        head -n1 || true)
    if [ -n "$card" ]; then
        eval "$(xdotool getwindowgeometry --shell "$card" | sed 's/^/CARD_/')"
        xdotool mousemove $((CARD_X + 300)) $((CARD_Y + 380)) click 1
        sleep 0.5
    else
        echo "the card reading window did not open" >&2
        show_windows
        return 1
    fi
    # Menu entries are pressed as a screen reader presses them.
    # With no printer, "Print Reading" says so in a message box, which holds
    # the action's reply until it is answered: press in the background and
    # serve the box.
    atspi press "Print Reading" &
    local press=$!
    serve_boxes_until ended "$press" || return 1
    wait "$press" || return 1
    atspi press "Lace Cursor" || return 1
    atspi press "Andante" || return 1
    atspi checked "Andante" || { echo "Andante is not checked" >&2; return 1; }
    serve_boxes_until true || return 1
    kill -0 "$app" 2>/dev/null || { echo "program ended before Quit" >&2; return 1; }
    xdotool mousemove $((X + 729)) $((Y + menu / 2)) click 1
    for _ in $(seq 300); do exited && break; sleep 0.1; done
    exited || { echo "program still running after Quit" >&2; show_windows; return 1; }
    local rc=0
    wait "$app" || rc=$?
    app=""
    [ "$rc" -eq 0 ] || { echo "program exited with $rc" >&2; return 1; }
}

data_files() { (cd "$source_data" && ls Card*.BMP ./*.gif ./*.ani ./*.cur ./*.mod ./*.xm ./*.it | sed 's|^\./||'); }

# A fresh copy of the data folder with every data file broken in one way.
make_case() { # name fault
    local dir=$work/case-$1 f size
    rm -rf "$dir"
    cp -a "$source_data" "$dir"
    for f in $(data_files); do
        size=$(stat -c %s "$dir/$f")
        case $2 in
            missing) rm "$dir/$f" ;;
            truncated) truncate -s $((size / 2)) "$dir/$f" ;;
            random) head -c "$size" /dev/urandom >"$dir/$f" ;;
            none) ;;
        esac
    done
    echo "$dir"
}

expect_messages() { # expected lines, one argument each
    printf '%s\n' "$@" | sed '/^$/d' | diff -u - "$work/messages"
}
# A file cut in half may still load, or fail on a frame: any mix of success and
# the read error, never another message.
expect_read_errors_only() {
    grep -qxF "$no_printer" "$work/messages" &&
        [ "$(grep -cvxF "$no_printer" "$work/messages")" -le 4 ] &&
        ! grep -vxF "$no_printer" "$work/messages" | grep -vqE '^Error No\. [0-9]+ when reading file$'
}
ended() { ! kill -0 "$1" 2>/dev/null; }
no_printer="No printer is set up on this computer. Use Save Reading as PDF to keep the reading as a file."
stderr_empty() { [ ! -s "$work/app.log" ] || { cat "$work/app.log"; false; }; }
stderr_says_no_device() {
    printf "velwyn: no music: ALSA's configuration defines no sound device\n" |
        diff -u - "$work/app.log"
}

# Started without a display it can open, the program says why in one line and
# ends with status 1, before any window.
no_display() { # expected reason, then NAME=value settings for the program
    local reason=$1 rc=0
    shift
    (cd "$source_data" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        -u XDG_SESSION_TYPE "$@" timeout 30 "$VELWYN_BUILD_DIR/velwyn") \
        >"$work/out" 2>"$work/app.log" </dev/null || rc=$?
    [ "$rc" -eq 1 ] || { echo "exit status $rc" >&2; cat "$work/app.log" >&2; return 1; }
    printf 'velwyn: cannot open a display: %s\n' "$reason" | diff -u - "$work/app.log" &&
        [ ! -s "$work/out" ]
}
unused=4713
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
check "no display: DISPLAY unset" no_display "DISPLAY is not set"
check "no display: DISPLAY names no server" no_display \
    "no X server answers at :$unused; no Wayland compositor answers at $XDG_RUNTIME_DIR/wayland-0" \
    DISPLAY=:$unused
check "no display: Wayland session without a compositor" no_display \
    "no Wayland compositor answers at $XDG_RUNTIME_DIR/wayland-0; DISPLAY is not set" \
    XDG_SESSION_TYPE=wayland


# Started with one of Qt's options the program cannot use, or an X server that
# takes the connection and never answers, the program says why in one line
# and ends with status 1 before any window: once, a missing platform plug-in
# aborted, /dev/zero as a style sheet grew past 2.6 GB, a FIFO as one hung,
# and a stopped X server held the start for ever.
refused_start() { # expected line, then the program's arguments
    local line=$1 rc=0
    shift
    (cd "$source_data" && exec env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u DISPLAY \
        -u WAYLAND_DISPLAY timeout 30 "$VELWYN_BUILD_DIR/velwyn" "$@") >"$work/out" 2>"$work/app.log" </dev/null ||
        rc=$?
    [ "$rc" -eq 1 ] || { echo "exit status $rc" >&2; cat "$work/app.log" >&2; return 1; }
    printf 'velwyn: %s\n' "$line" | diff -u - "$work/app.log" && [ ! -s "$work/out" ]
}
mkfifo "$work/style-pipe"
check "-platform naming no installed plug-in: one line, status 1" refused_start \
    "cannot open a display: no Qt platform plug-in named 'nothere' is installed" -platform nothere
check "-stylesheet /dev/zero: one line, status 1" refused_start \
    "option '-stylesheet' names '/dev/zero', which is not a regular file" -stylesheet /dev/zero
check "-stylesheet naming a FIFO: one line, status 1" refused_start \
    "option '-stylesheet' names '$work/style-pipe', which is not a regular file" \
    -stylesheet "$work/style-pipe"
check "-qwindowgeometry 20000x20000: one line, status 1" refused_start \
    "option '-qwindowgeometry' asks for a window of 20000 x 20000 pixels; at most 3840 x 2160" \
    -qwindowgeometry 20000x20000
# An X server that takes the connection and never answers: a socket where X
# clients look first for the display, which never accepts.
silent=$((unused + 1))
while [ -e "/tmp/.X11-unix/X$silent" ]; do silent=$((silent + 1)); done
/usr/bin/python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind("\0/tmp/.X11-unix/X" + sys.argv[1])
s.listen(8)
print("ready", flush=True)
time.sleep(120)' "$silent" >"$work/silent-x" 2>&1 &
silent_x=$!
for _ in $(seq 50); do grep -q ready "$work/silent-x" && break; sleep 0.1; done
check "an X server that never answers: one line, status 1" refused_start \
    "cannot open a display: the X server at :$silent does not answer (it took the connection but sent nothing for 2 s)" \
    -display ":$silent"
kill "$silent_x" 2>/dev/null || true
wait "$silent_x" 2>/dev/null || true

start_xvfb

for fault in missing truncated random; do
    dir=$(make_case "$fault" "$fault")
    hashes "$dir" >"$work/before"
    check "$fault data files: program runs and Quit exits with 0" run_case "$dir" "$work/null-device.conf"
    stop "$app"
    app=""
    case $fault in
        missing)
            check "missing data files: only the stated messages" expect_messages \
                "File Title1.gif not found" "File Title2.gif not found" \
                "File Candle7.gif not found" "File Candle8.gif not found" "$no_printer" ;;
        random)
            check "random data files: only the stated messages" expect_messages \
                "This file is not a *.gif file" "This file is not a *.gif file" \
                "This file is not a *.gif file" "This file is not a *.gif file" "$no_printer" ;;
        truncated)
            check "truncated data files: only read errors" expect_read_errors_only ;;
    esac
    check "$fault data files: nothing on standard error" stderr_empty
    check "$fault data files: every file of the folder unchanged" unchanged "$dir"
    rm -rf "$dir"
done

dir=$(make_case sound-less none)
hashes "$dir" >"$work/before"
check "no sound device: program runs and Quit exits with 0" run_case "$dir" "$work/no-device.conf"
stop "$app"
app=""
check "no sound device: only the message that no printer is set up" expect_messages "$no_printer"
check "no sound device: one line on standard error says why" stderr_says_no_device
check "no sound device: every file of the folder unchanged" unchanged "$dir"

# A deck whose only card picture is a link to a FIFO with no writer: once, the
# start blocked for ever in its open before any window.
deck=$work/fifo-deck
mkdir -p "$deck"
mkfifo "$work/pipe"
ln -s "$work/pipe" "$deck/Card1.png"
dir=$(make_case fifo-deck none)
hashes "$dir" >"$work/before"
check "deck of a link to a FIFO: program runs and Quit exits with 0" \
    run_case "$dir" "$work/null-device.conf" --deck "$deck"
stop "$app"
app=""
deck_problem="the deck folder $deck holds no card pictures named Card1 .. Card78; using the built-in cards"
check "deck of a link to a FIFO: the main window says so once" \
    expect_messages "T${deck_problem#t}." "$no_printer"
check "deck of a link to a FIFO: standard error says so" \
    diff -u <(printf 'velwyn: %s\n' "$deck_problem") "$work/app.log"
check "deck of a link to a FIFO: every file of the data folder unchanged" unchanged "$dir"

# A clipboard manager that never answers: at exit Qt waits 5 s for the
# manager to take over a copied reading. After "Copy Reading", Quit still ends
# the program with status 0 well before that wait would (the copied reading is
# then lost to other programs). The bound is Qt's own wait less a second,
# generous for the 1.5 s the program gives its exit.
manager=$VELWYN_BUILD_DIR/tests/silent_clipboard_manager
[ -x "$manager" ] || cmake --build "$VELWYN_BUILD_DIR" --target silent_clipboard_manager >/dev/null
"$manager" >"$work/manager.out" 2>&1 &
manager_pid=$!
for _ in $(seq 50); do grep -q ready "$work/manager.out" && break; sleep 0.1; done
quit_ms=""
copy_and_quit() { # folder
    : >"$work/messages"
    VELWYN_DATA_DIR=$1 ALSA_CONFIG_PATH=$work/null-device.conf start_program --data "$1"
    serve_boxes_until settled title_up || return 1
    xdotool mousemove 512 384 click 1
    serve_boxes_until settled main_up || return 1
    eval "$(xdotool getwindowgeometry --shell "$main_window")"
    menu=$((HEIGHT - 615))
    xdotool mousemove $((X + 400)) $((Y + menu + 460)) click 1
    sleep 0.5
    atspi press "Copy Reading" || return 1
    sleep 0.5
    local start rc=0
    start=$(date +%s%N)
    xdotool mousemove $((X + 729)) $((Y + menu / 2)) click 1
    for _ in $(seq 300); do exited && break; sleep 0.05; done
    exited || { echo "program still running after Quit" >&2; return 1; }
    quit_ms=$((($(date +%s%N) - start) / 1000000))
    wait "$app" || rc=$?
    app=""
    [ "$rc" -eq 0 ] || { echo "program exited with $rc" >&2; return 1; }
}
grep -q ready "$work/manager.out" || { echo "the silent clipboard manager did not start"; exit 1; }
dir=$(make_case clipboard none)
check "silent clipboard manager: copy, then Quit exits with 0" copy_and_quit "$dir"
check "silent clipboard manager: Quit took ${quit_ms:-?} ms, less than 4000" \
    test "${quit_ms:-99999}" -lt 4000
kill "$manager_pid" 2>/dev/null || true
wait "$manager_pid" 2>/dev/null || true
rm -rf "$dir"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
