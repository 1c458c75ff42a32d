#!/usr/bin/env bash
# Starts the real program under Xvfb in its data folder: the title screen opens,
# a click opens the main window, a deal lays out tiles, and "Quit" ends the
# program at once.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_DATA_DIR:?}"

work=$(mktemp -d)
app="" xvfb=""
source "$(dirname "$0")/e2e-common.sh"
cleanup() {
    stop "$app"
    stop "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT
snap() { command -v import >/dev/null && import -window root "$work/$1.png" 2>/dev/null || true; }

start_xvfb
start_program
open_main_window
echo "main window at $X,$Y"
kill -0 "$app"

# "Shuffle and Lay Cards": the button sits at (1800+3240, 5520+1200) twips, 1935 x 375.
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
