#!/usr/bin/env bash
# Starts the real program under Xvfb in its data folder: the title screen opens,
# a click opens the main window, a deal lays out tiles, and "Quit" ends the
# program at once.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_DATA_DIR:?}"

work=$(mktemp -d)
app="" xvfb=""
# Ends a process we started and waits for it, so none outlives the test.
stop() { # pid
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    stop "$app"
    stop "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT

# A free display of Xvfb's own choosing.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "X server $DISPLAY does not answer"; exit 1; }

unset QT_QPA_PLATFORM
(cd "$VELWYN_DATA_DIR" && exec "$VELWYN_BUILD_DIR/velwyn") >"$work/app.log" 2>&1 &
app=$!

caption="Corvan Tarot - The Ostrane Arcane - Velwyn Edition"
wait_for_windows() { # count
    for _ in $(seq 100); do
        n=$( (xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true) | wc -l)
        [ "$n" -ge "$1" ] && return 0
        sleep 0.1
    done
    echo "expected $1 windows named '$caption', found ${n:-0}"; return 1
}
snap() { command -v import >/dev/null && import -window root "$work/$1.png" 2>/dev/null || true; }

# Backdrop and title screen.
wait_for_windows 2
sleep 1
kill -0 "$app"

# A click in the middle of the screen lands on the title screen.
xdotool mousemove 512 384 click 1
sleep 1.5
kill -0 "$app"
main=""
for w in $(xdotool search --onlyvisible --name "^$caption\$" || true); do
    geom=$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')
    # The main window: 794 wide, its table 615 high below the menu bar.
    case "$geom" in 794x6[2-4]?) main=$w ;; esac
done
[ -n "$main" ] || { echo "main window did not open"; xdotool search --name . getwindowgeometry %@ || true; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$main")"
echo "main window at $X,$Y"

# "Shuffle and Lay Cards": the button sits at (1800+3240, 5520+1200) twips, 1935 x 375.
menu=$((HEIGHT - 615))
xdotool mousemove $((X + 336 + 64)) $((Y + menu + 448 + 12)) click 1
sleep 0.5
snap dealt
kill -0 "$app"

# The Celtic Cross lays position 1 at (317, 224) pixels of the table: its tile
# opens the card reading window, and a click on its texts closes it again.
card_caption="Corvan Tarot - Velwyn Edition"
xdotool mousemove $((X + 317 + 20)) $((Y + menu + 224 + 28)) click 1
card=""
for _ in $(seq 50); do
    card=$(xdotool search --onlyvisible --name "^$card_caption\$" 2>/dev/null | head -n1 || true)
    [ -n "$card" ] && break
    sleep 0.1
done
[ -n "$card" ] || { echo "the first tile did not open the card reading window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$card" | sed 's/^/CARD_/')"
xdotool mousemove $((CARD_X + 300)) $((CARD_Y + 380)) click 1
for _ in $(seq 30); do
    xdotool search --onlyvisible --name "^$card_caption\$" >/dev/null 2>&1 || break
    sleep 0.1
done
if xdotool search --onlyvisible --name "^$card_caption\$" >/dev/null 2>&1; then
    echo "a click on the interpretation did not close the card reading window"; exit 1
fi

# "Quit" is the last entry of the menu bar.
xdotool mousemove $((X + 729)) $((Y + menu / 2)) click 1
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "program still running after Quit"; exit 1; fi
wait "$app" && rc=0 || rc=$?
app=""
[ "$rc" -eq 0 ] || { echo "program exited with $rc"; cat "$work/app.log"; exit 1; }
echo "1 passed, 0 failed"
