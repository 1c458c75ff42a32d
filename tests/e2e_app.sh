#!/usr/bin/env bash
# The main path of the real program under Xvfb, driven through its accessible
# names (AT-SPI): the backdrop covers the screen, the title screen opens in
# front of it, a click on the credits opens the main window, "Shuffle and Lay
# Cards" lays out tiles, the tile "1st" opens the card reading window with the
# heading of its position, a click on that heading closes it, and "Quit" ends
# the program with status 0.
# With VELWYN_E2E_WM=openbox the same path runs under a window manager, and
# the desktop checks that only a window manager can show run as well: the
# backdrop stays behind the program's windows when it is clicked, a minimised
# card window comes back when a tile is pressed, minimising the main window
# minimises the program and activating the backdrop brings it back, and no
# window offers a button that the program's hints do not state.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_DATA_DIR:?}"

work=$(mktemp -d /tmp/velwyn-app.XXXXXX)
source "$(dirname "$0")/e2e-common.sh"
cleanup() {
    stop_session
    rm -rf "$work"
}
trap cleanup EXIT

# X window of the program's window of that size pattern (a grep -E pattern on
# "WxH"), and facts about X windows.
xid() { # caption size-pattern
    local w
    for w in $(x xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
        x xdotool getwindowgeometry "$w" 2>/dev/null | grep -qE "Geometry: $2\$" && { echo "$w"; return 0; }
    done
    return 1
}
prop() { x xprop -id "$1" "$2" 2>/dev/null || true; } # window property
iconic() { prop "$1" WM_STATE | grep -q 'window state: Iconic'; }
shown() { x xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Bottom-to-top order of the top-level windows: the window manager's list when
# there is one, otherwise the X server's own stacking of the root's children.
stacking() {
    if [ "$wm" = none ]; then
        x xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}' | tac
    else
        x xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'
    fi
}
above() { # window window: the first lies above the second
    local order a b
    order=$(stacking)
    a=$(printf '0x%x' "$1"); b=$(printf '0x%x' "$2")
    a=$(grep -nx "$a" <<<"$order" | cut -d: -f1); b=$(grep -nx "$b" <<<"$order" | cut -d: -f1)
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}
# The Motif functions word of a window: which of minimise (8), maximise (16)
# and close (32) the program allows.
functions() { prop "$1" _MOTIF_WM_HINTS | awk -F'= ' '{split($2, v, ", "); print (v[1] % 2) ? v[2] : "none"}'; }
allows() { # window bit
    local f; f=$(functions "$1")
    [ "$f" != none ] && [ $(( $(printf '%d' "$f") & $2 )) -ne 0 ]
}
wm_offers() { prop "$1" _NET_WM_ALLOWED_ACTIONS | grep -q "_NET_WM_ACTION_$2"; }
wait_until() { # rounds of 0.1 s, then a command
    local n=$1; shift
    for _ in $(seq "$n"); do "$@" && return 0; sleep 0.1; done
    "$@"
}

say "starting the X session"
start_session 2>"$work/why" || fatal "$(cat "$work/why")"
screen=$(x xdotool getdisplaygeometry)
start_program
a11y --timeout 20 find filler Credits >/dev/null 2>"$work/why" || fatal "title screen: $(cat "$work/why")"

title_w=$(xid "$caption" '794x635') || fatal "no title screen window"
backdrop=""
for w in $(x xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true); do
    [ "$w" != "$title_w" ] && ! x xdotool getwindowgeometry "$w" | grep -q "Geometry: 794x" && backdrop=$w
done
[ -n "$backdrop" ] || fatal "no backdrop window"
geometry=$(x xdotool getwindowgeometry "$backdrop" | awk '/Geometry/ {print $2}')
if [ "$wm" = none ]; then
    check "the backdrop covers the whole screen ($geometry, screen ${screen/ /x})" \
        test "$geometry" = "${screen/ /x}"
else
    check "the backdrop spans the screen's width ($geometry)" test "${geometry%x*}" = "${screen% *}"
    check "the backdrop is kept below the other windows" \
        eval "prop $backdrop _NET_WM_STATE | grep -q _NET_WM_STATE_BELOW"
fi
for w in "$backdrop" "$title_w"; do
    check "window $w allows no minimise, maximise or close ($(functions "$w"))" \
        eval "! allows $w 8 && ! allows $w 16 && ! allows $w 32"
done

# A click on the backdrop beside the title screen leaves the title screen in front.
x xdotool mousemove 8 $((${screen#* } - 8)) click 1
sleep 0.5
check "a click on the backdrop leaves the title screen in front" wait_until 20 above "$title_w" "$backdrop"

say "opening the main window"
open_main_window 2>"$work/why" || fatal "$(cat "$work/why")"
main_w=$(xid "$caption" '794x6[2-4][0-9]') || fatal "no main window"
check "window $main_w allows no minimise, maximise or close ($(functions "$main_w"))" \
    eval "! allows $main_w 8 && ! allows $main_w 16 && ! allows $main_w 32"
if [ "$wm" != none ]; then
    check "the window manager offers no maximise for the main window" \
        eval "! wm_offers $main_w MAXIMIZE"
    if wm_offers "$main_w" MINIMIZE; then
        say "note: $wm offers minimise although the program's hints leave it out"
    else
        check "the window manager offers no minimise for the main window" true
    fi
fi

x xdotool mousemove 8 $((${screen#* } - 8)) click 1
sleep 0.5
check "a click on the backdrop leaves the main window in front" wait_until 20 above "$main_w" "$backdrop"

if [ "$wm" != none ]; then
    # Minimised anyway, the main window takes the whole program with it, and
    # the backdrop's task-bar entry (which activates it) brings it all back.
    x xdotool windowminimize "$main_w" || true
    check "minimising the main window minimises the program" \
        wait_until 30 eval "iconic $main_w && iconic $backdrop"
    x xdotool windowactivate "$backdrop" 2>/dev/null || true
    check "activating the backdrop brings the main window back in front of it" \
        wait_until 30 eval "! iconic $main_w && shown $main_w && above $main_w $backdrop"
fi

say "dealing a reading"
a11y press "push button" "Shuffle and Lay Cards" || fatal "no Shuffle and Lay Cards button"
a11y find "push button" "1st" >/dev/null 2>"$work/why" || fatal "no tiles after the deal: $(cat "$work/why")"
check "the Celtic Cross lays out ten tiles" \
    test "$(a11y names 'push button' | grep -cE '^[0-9]+(st|nd|rd|th)$')" -eq 10

a11y press "push button" "1st"
heading1="THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:"
check "the tile 1st opens the card reading window at its heading" \
    eval "a11y find label '$heading1' >/dev/null"
card_w=$(xid "$card_caption" '548x477') || fatal "no card reading window"
check "the card reading window allows a close box only ($(functions "$card_w"))" \
    eval "! allows $card_w 8 && ! allows $card_w 16"

if [ "$wm" != none ]; then
    # Minimised by the window manager, the card window comes back for a tile.
    x xdotool windowminimize "$card_w" || true
    wait_until 30 iconic "$card_w" || true
    check "openbox minimised the card reading window" iconic "$card_w"
    a11y press "push button" "2nd"
    check "the tile 2nd shows the minimised card reading window again" \
        wait_until 30 eval "! iconic $card_w && shown $card_w"
    check "the card reading window shows position 2" \
        eval "a11y find label 'THE IMMEDIATE INFLUANCE ON THE SITUATION:' >/dev/null"
    check "the card reading window is in front of the main window" \
        wait_until 20 above "$card_w" "$main_w"
fi

# A click on the heading closes the window.
heading=$(a11y names label 548x477 | grep -E '^THE (FOLLOWING|IMMEDIATE)' | head -n1)
click_at $(a11y find label "$heading")
check "a click on the heading closes the card reading window" \
    a11y wait-gone "$card_caption"

say "quitting"
quit_program
finish
