# Shared steps of the end-to-end scripts, sourced by them: an X server of its
# own, the real program in its data folder, and the way to its main window.
# Each function returns non-zero and says why on standard error when it fails.
# Expects $work (a private temp folder), VELWYN_BUILD_DIR and VELWYN_DATA_DIR.

caption="Corvan Tarot - The Ostrane Arcane - Velwyn Edition"

# Ends a process we started and waits for it, so none outlives the test.
stop() { # pid
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Xvfb on a free display of its own choosing; sets xvfb and DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(head -n1 "$work/display")
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "X server $DISPLAY does not answer" >&2; return 1; }
}

# The program in its data folder on that display; sets app.
start_program() {
    (unset QT_QPA_PLATFORM; cd "$VELWYN_DATA_DIR" && exec "$VELWYN_BUILD_DIR/velwyn") \
        >"$work/app.log" 2>&1 &
    app=$!
}

windows() { (xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true) | wc -l; }

# Waits for the backdrop and the title screen, clicks the title screen and finds
# the main window (794 wide, its 615-high table below the menu bar); sets X, Y,
# WIDTH, HEIGHT and menu, the menu bar's height.
open_main_window() {
    for _ in $(seq 100); do [ "$(windows)" -ge 2 ] && break; sleep 0.1; done
    [ "$(windows)" -ge 2 ] || { echo "title screen did not open" >&2; return 1; }
    sleep 1
    kill -0 "$app" 2>/dev/null || { echo "program ended on the title screen" >&2; return 1; }
    xdotool mousemove 512 384 click 1
    local main="" w geom
    for _ in $(seq 50); do
        for w in $(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true); do
            geom=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/ {print $2}')
            case "$geom" in 794x6[2-4]?) main=$w ;; esac
        done
        [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || { echo "main window did not open" >&2; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$main")"
    menu=$((HEIGHT - 615))
}
