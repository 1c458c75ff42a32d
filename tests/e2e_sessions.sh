#!/usr/bin/env bash
# The main path of the real program in one of today's Linux desktop sessions,
# as a new user meets it, with real clicks (xdotool) and screenshots of the X
# server that holds the session:
#   xvfb              a bare X server
#   openbox           openbox on that X server
#   mutter, kwin, weston                  the compositor nested in the X
#                     server, the program on its native Wayland platform
#   mutter_xwayland, kwin_xwayland, weston_xwayland
#                     the same compositors, the program left to choose its
#                     platform, which must then be the compositor's XWayland
# In each: the title screen takes a click, the main window opens, a click on
# "Shuffle and Lay Cards" deals, a click on a tile opens the card reading
# window in front, a click on the backdrop leaves the main window in front
# (its area stays lit in a screenshot), and the close box of the main window
# ends the program with status 0.
# Every compositor starts its own XWayland on the lowest display number it
# finds free, so the whole session runs in a mount namespace of its own with
# a private /tmp: nothing it starts can take a display another test is about
# to use, and nothing of it outlives the test.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_DATA_DIR:?}"
session=${VELWYN_E2E_SESSION:?}

if [ -z "${VELWYN_E2E_PRIVATE_TMP:-}" ]; then
    if ! unshare -m --propagation private true 2>/dev/null; then
        echo "e2e_sessions [$session]: no mount namespace can be made here (unshare -m); skipped"
        exit 77
    fi
    # The script, the build and the data may lie in /tmp themselves (a clone
    # in a temporary folder): each is bound back into the private /tmp from
    # the one it hides, reached through a descriptor opened before.
    exec unshare -m --propagation private env VELWYN_E2E_PRIVATE_TMP=1 bash -c '
        exec 3</tmp
        mount -t tmpfs -o size=64m,mode=1777 tmpfs /tmp || exit 1
        # Shared memory too: a compositor or sound library killed with the
        # session leaves nothing locked there for later programs.
        mount -t tmpfs -o size=256m,mode=1777 tmpfs /dev/shm || exit 1
        for d in "$@"; do
            case $d in
            /tmp/?*) mkdir -p "$d" && mount --no-canonicalize --bind "/proc/self/fd/3/${d#/tmp/}" "$d" || exit 1 ;;
            esac
        done
        exec 3<&-
        exec bash "$0"' "$0" "$(cd "$(dirname "$0")/.." && pwd -P)" \
        "$(cd "$VELWYN_BUILD_DIR" && pwd -P)" "$(cd "$VELWYN_DATA_DIR" && pwd -P)"
fi

case $session in
openbox) VELWYN_E2E_WM=openbox ;;
*) VELWYN_E2E_WM=none ;;
esac
# The session's screen. weston's nested window follows the X pointer by its
# motion from where it last entered the window; a pointer that was already
# inside when the window appeared can leave weston's pointer elsewhere than
# the X server's. So the X screen is wider than weston's by a strip on the
# right, and every click comes into weston's window from that strip.
W=1280 H=960 strip=0
case $session in weston*) strip=40 ;; esac
screen_size=$((W + strip))x$H
work=$(mktemp -d /tmp/velwyn-session.XXXXXX)
source "$(dirname "$0")/e2e-common.sh"
say() { echo "e2e_sessions [$session]: $*"; }
compositor="" xdisplay="" wayland=velwyn-0
cleanup() {
    [ -z "${VELWYN_E2E_SHOTS:-}" ] || for log in "$work"/*.log; do cp "$log" "$VELWYN_E2E_SHOTS/$session-${log##*/}"; done
    stop "$app"; app=""
    stop "$compositor"; compositor=""
    stop_session
}
trap cleanup EXIT

probe() { DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb timeout -k 1 10 "$VELWYN_BUILD_DIR/tests/screen_probe" "$@"; }
wait_until() { # rounds of 0.2 s, then a command
    local n=$1; shift
    for _ in $(seq "$n"); do "$@" && return 0; sleep 0.2; done
    "$@"
}
# A click as a user makes it: the pointer moves onto the place in two steps,
# rests, and the button goes down.
click_at() { # x y
    if [ "$strip" -gt 0 ]; then
        DISPLAY=$xdisplay x xdotool mousemove $((W + strip / 2)) "$2" || return 1
        sleep 0.2
    fi
    DISPLAY=$xdisplay x xdotool mousemove $(($1 + ($1 > 20 ? -20 : 20))) $(($2 + ($2 > 20 ? -20 : 20))) || return 1
    sleep 0.2
    DISPLAY=$xdisplay x xdotool mousemove "$1" "$2"
    sleep 0.2
    DISPLAY=$xdisplay x xdotool click 1
}
# With VELWYN_E2E_SHOTS naming a folder, the screen at each step, for looking at.
shot() { [ -z "${VELWYN_E2E_SHOTS:-}" ] || probe save "$VELWYN_E2E_SHOTS/$session-$1.png" || true; }

# The compositor nested in the X server, on the Wayland socket $wayland.
start_compositor() {
    local kind=$1 xw=$2 args
    case $kind in
    mutter)
        args=(--nested --wayland --wayland-display="$wayland")
        [ "$xw" = yes ] || args+=(--no-x11)
        MUTTER_DEBUG_DUMMY_MODE_SPECS=${W}x$H mutter "${args[@]}" \
            >"$work/compositor.log" 2>&1 </dev/null &
        ;;
    kwin)
        # The installed binary carries a file capability that a container
        # cannot grant; a copy of it carries none.
        cp /usr/bin/kwin_wayland "$work/kwin_wayland"
        args=(--x11-display "$xdisplay" --socket "$wayland" --width "$W" --height "$H")
        [ "$xw" = yes ] && args+=(--xwayland)
        KWIN_COMPOSE=Q "$work/kwin_wayland" "${args[@]}" >"$work/compositor.log" 2>&1 </dev/null &
        ;;
    weston)
        args=(--backend=x11-backend.so --use-pixman --width="$W" --height="$H"
            --socket="$wayland" --idle-time=0 --config="$work/weston.ini")
        [ "$xw" = yes ] && args+=(--xwayland)
        printf '[shell]\npanel-position=none\nbackground-color=0xff203040\n' >"$work/weston.ini"
        weston "${args[@]}" >"$work/compositor.log" 2>&1 </dev/null &
        ;;
    esac
    compositor=$!
    wait_until 100 test -S "$XDG_RUNTIME_DIR/$wayland" ||
        { echo "$kind did not open its Wayland socket"; tail -20 "$work/compositor.log"; return 1; }
    [ "$xw" = yes ] || return 0
    # Its XWayland: the lowest display in the private /tmp other than the X
    # server's (mutter keeps a second one for its own services), with the
    # authority file the compositor handed it, if any.
    local d n
    for _ in $(seq 100); do
        for d in $(ls /tmp/.X11-unix 2>/dev/null | sed -n 's/^X//p' | sort -n); do
            [ ":$d" = "$xdisplay" ] && continue
            export DISPLAY=:$d
            n=$(pgrep -a -P "$compositor" Xwayland | grep -o -- '-auth [^ ]*' | head -n1 | cut -d' ' -f2) || true
            [ -n "$n" ] && export XAUTHORITY=$n
            return 0
        done
        sleep 0.2
    done
    echo "$kind did not start XWayland"; tail -20 "$work/compositor.log"; return 1
}

say "starting the session"
start_session 2>"$work/why" || fatal "$(cat "$work/why")"
xdisplay=$DISPLAY
kind=${session%_xwayland}
case $session in
xvfb | openbox) start_program ;;
*_xwayland)
    start_compositor "$kind" yes || fatal "no $kind session"
    # The program chooses: with an X server at hand it must take it.
    WAYLAND_DISPLAY=$wayland start_program
    ;;
*)
    start_compositor "$kind" no || fatal "no $kind session"
    WAYLAND_DISPLAY=$wayland program_platform=wayland start_program
    ;;
esac
a11y --timeout 30 find filler Credits >/dev/null 2>"$work/why" || fatal "title screen: $(cat "$work/why")"
case $session in
*_xwayland)
    # Its windows are X windows, viewable once the window manager has mapped
    # them, which under the sanitizers may come a while after the title's
    # accessibility tree.
    check "the program runs through XWayland" \
        wait_until 50 eval "x xdotool search --onlyvisible --name '^$caption\$' >/dev/null" ;;
esac
sleep 1

# Where the program's windows are, from the screen: the backdrop is black
# below its title bar; whatever is lit below that band belongs to the window
# in front of it. On X the program's own idea of its windows' places is real;
# on Wayland only the compositor knows them.
# Every session but the bare X server draws a title bar on the backdrop, which
# may come a moment after the program's windows; its frame may draw a few
# pixels along the screen's edges.
band=0
for _ in $(seq 50); do
    band=$(probe blackrow $((W - 70)) 0 60 "$H")
    [ "$session" = xvfb ] || [ "$band" -gt 0 ] && break
    sleep 0.2
done
[ "$band" -ge 0 ] || band=0
lit_box() { probe lit 8 "$band" $((W - 16)) $((H - band - 8)); }

box=$(lit_box)
[ "$box" != none ] || fatal "nothing of the title screen is on the screen"
read -r bx by bw bh <<<"$box"
shot title
say "title screen seen at $bx,$by ${bw}x$bh (screen ${W}x$H, backdrop band $band)"
click_at $((bx + bw / 2)) $((by + bh / 2))
check "the title screen takes a click" \
    eval "a11y --timeout 20 find 'push button' 'Shuffle and Lay Cards' >/dev/null"
a11y --timeout 5 wait-gone "$caption" 794x635 || true
sleep 1

# The main window: lit from its frame's top to its candles; its table starts
# at the first black row below the menu bar.
box=$(lit_box)
[ "$box" != none ] || fatal "nothing of the main window is on the screen"
read -r bx by bw bh <<<"$box"
frame=$(a11y frames | grep -F " $caption" | awk '$3 == 794 && $4 > 615 {print $1, $2, $3, $4; exit}')
[ -n "$frame" ] || fatal "no main window frame"
read -r fx fy fw fh <<<"$frame"
shot main
check "the main window opens" test "$bw" -ge 794
table_top=$(probe blackrow $((bx + bw / 2 - 40)) "$by" 80 $((H - by)))
menubar=$(a11y find "menu bar" "" 794x$fh | awk '{print $2 + $4}')
# Screen position of a control of the main window, from its place in the window.
cx=$((bx + (bw - fw) / 2)) cy=$((table_top - (menubar - fy)))
say "main window client seen at $cx,$cy (the program put it at $fx,$fy)"
click_control() { # role name
    local e
    e=$(a11y find "$1" "$2") || return 1
    read -r ex ey ew eh <<<"$e"
    click_at $((cx + ex - fx + ew / 2)) $((cy + ey - fy + eh / 2))
}

lit_share() { # percent of the main window's area that is not black
    echo $((100 - $(probe share "$cx" "$cy" "$fw" "$fh" 000000)))
}
# The menu bar is the main window's own and still: light in front, black if
# the backdrop covered it. The rest of the window is mostly the black table,
# with candles whose frames change how much of it is lit.
menu_lit() { # percent of the menu bar's band that is not black
    echo $((100 - $(probe share "$cx" "$cy" "$fw" $((menubar - fy)) 000000)))
}
before=$(lit_share)

say "dealing a reading"
click_control "push button" "Shuffle and Lay Cards"
check "a click on Shuffle and Lay Cards deals" \
    eval "a11y --timeout 10 find 'push button' '1st' >/dev/null"
sleep 1
probe save "$work/tiles.png"
click_control "push button" "1st"
check "a click on the tile 1st opens the card reading window" \
    eval "a11y --timeout 10 wait-frame '$card_caption' >/dev/null"
sleep 1
shot card
# In front: hidden behind the main window it would change little on the
# screen besides the candles' frames (57 x 209 pixels each, at 72 and 672
# across and 280 down the table) and the main window's title bar. In front,
# its picture, texts and frame replace a good part of a 548 x 477 area.
changed=$(probe changed "$work/tiles.png" 0 0 "$W" "$H")
for left in 72 672; do
    changed=$((changed - $(probe changed "$work/tiles.png" $((cx + left)) $((table_top + 280)) 57 209)))
done
check "the card reading window opens in front ($changed pixels changed)" \
    test "$changed" -ge $((548 * 477 / 5))
# Closed from the keyboard, as the card window is the active one. Where the
# key does not reach it (weston's X window manager may leave the focus on
# another window), a click on its texts closes it, as it closes it for a user.
DISPLAY=$xdisplay x xdotool key Escape || true
if ! a11y --timeout 5 wait-gone "$card_caption" 2>/dev/null; then
    read -r kx ky _ _ < <(a11y --timeout 5 wait-frame "$card_caption" 2>/dev/null || echo 0 0 0 0)
    click_at $((kx + 300)) $((ky + 380)) || true
fi
check "the card reading window closes" \
    eval "a11y --timeout 10 wait-gone '$card_caption' 2>/dev/null"
sleep 1

lit_before=$(lit_share) menu_before=$(menu_lit)
click_at 8 $((H - 8))
sleep 2
lit_after=$(lit_share) menu_after=$(menu_lit)
shot backdrop-click
check "a click on the backdrop leaves the main window in front (menu bar $menu_before% lit before, $menu_after% after; window $lit_before%, $lit_after%)" \
    test "$menu_after" -ge 70 -a $((lit_after * 2)) -ge "$lit_before"

# The close box: at the right end of the band that the window's frame draws
# above its client area, whatever the decoration's theme.
say "closing the main window"
# On X the window manager says whether it offers a close box: the program
# asks for none on the main window, and some honour that.
offers_close=yes
case $session in
xvfb) offers_close=no ;;
weston_xwayland) ;; # its window manager frames every window with a close box
openbox | *_xwayland)
    offers_close=no
    for w in $(x xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true); do
        x xdotool getwindowgeometry "$w" 2>/dev/null | grep -qE "Geometry: 794x6[2-4][0-9]" &&
            x xprop -id "$w" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q _NET_WM_ACTION_CLOSE &&
            offers_close=yes
    done
    ;;
esac
if [ "$offers_close" = no ]; then
    say "the session offers no close box on the main window, as the program asks: Quit instead"
    quit_program
else
    top=$(probe blackrowup "$cx" 0 "$fw" "$cy")
    title=$(probe lit $((cx - 8)) $((top + 1)) $((fw + 16)) $((cy - top - 1)))
    if [ "$title" = none ]; then
        check "the main window has a title bar" false
    else
        read -r tx ty tw th <<<"$title"
        # From the band's top to the client area; buttons are square.
        th=$((cy - ty)) side=$((tx + tw))
        inset=$((th / 2 < 18 ? th / 2 : 18))
        say "title bar at $tx,$ty ${tw}x$th: clicking $((side - inset)),$((ty + th / 2))"
        click_at $((side - inset)) $((ty + th / 2))
        sleep 0.5; shot close
        for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$app" 2>/dev/null; then
            check "the close box of the main window ends the program" false
        else
            wait "$app" && rc=0 || rc=$?
            app=""
            check "the close box of the main window ends the program with status 0 (got $rc)" \
                test "$rc" -eq 0
        fi
    fi
fi
finish
