#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, unpacks it into a scratch
# root and starts the unpacked program under Xvfb from a folder that holds no
# data files: it must find its installed data folder, show the title screen
# with both animations running, deal a reading whose card window shows a card
# picture, and with --deck show the user's own pictures instead.
# Needs dpkg-deb (skipped without it), dpkg-shlibdeps, xvfb, xdotool; lintian
# when installed.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}"

if ! command -v dpkg-deb >/dev/null; then
    echo "dpkg-deb not installed: skipped"
    exit 77
fi
for tool in dpkg-shlibdeps Xvfb xdotool timeout; do
    command -v "$tool" >/dev/null || { echo "$tool not installed"; exit 1; }
done

work=$(mktemp -d)
source "$(dirname "$0")/e2e-common.sh"
cleanup() {
    stop_session
    rm -rf "$work"
}
trap cleanup EXIT
probe() { "$VELWYN_BUILD_DIR/tests/screen_probe" "$@"; }
fail() {
    echo "$1"
    probe save "$work/failure.png" 2>/dev/null && echo "screen kept in $work/failure.png" || true
    cat "$work/app.log" 2>/dev/null || true
    trap - EXIT
    stop_session
    exit 1
}

# The package, built into the scratch folder.
timeout 600 cpack --config "$VELWYN_BUILD_DIR/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "cpack failed"; exit 1; }
deb=$(ls "$work"/pkg/*.deb)
echo "built $(basename "$deb")"
dpkg-deb --field "$deb" Depends
if command -v lintian >/dev/null; then
    timeout 300 lintian --fail-on error "$deb" || { echo "lintian found errors"; exit 1; }
else
    echo "lintian not installed: not checked"
fi

root=$work/root
dpkg -x "$deb" "$root"
for f in usr/bin/velwyn usr/share/velwyn/Card78.BMP usr/share/velwyn/Luna1.xm \
    usr/share/applications/velwyn.desktop usr/share/icons/hicolor/48x48/apps/velwyn.png; do
    [ -e "$root/$f" ] || { echo "$f missing from the package"; exit 1; }
done

# Its own X server (with the window manager the run asks for) and session bus.
start_session || fail "no X session"
unset QT_QPA_PLATFORM
# Sound goes nowhere: ALSA's only device is its null device.
printf 'pcm.!default { type null }\n' >"$work/asound.conf"
export ALSA_CONFIG_PATH=$work/asound.conf

mkdir "$work/empty"
run_unpacked() { # arguments for the program
    (cd "$work/empty" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$root/usr/bin/velwyn" "$@") \
        >"$work/app.log" 2>&1 </dev/null &
    app=$!
}

# A window with the program's caption and the given size; sets X and Y.
find_window() { # caption WxH
    local w geom
    for _ in $(seq 100); do
        for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
            geom=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/ {print $2}')
            if [ "$geom" = "$2" ]; then
                eval "$(xdotool getwindowgeometry --shell "$w")"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Deals with "Shuffle and Lay Cards" and opens position 1, by their accessible
# names;
# sets CARD_X and CARD_Y, the card window's place.
deal_and_open_first_card() {
    open_main_window || fail "main window did not open"
    a11y press "push button" "Shuffle and Lay Cards" || fail "no Shuffle and Lay Cards button"
    a11y --timeout 10 find "push button" "1st" >/dev/null || fail "no tiles after the deal"
    a11y press "push button" "1st" || fail "the first tile cannot be pressed"
    find_window "Corvan Tarot - Velwyn Edition" 548x477 || fail "the first tile did not open the card window"
    CARD_X=$X CARD_Y=$Y
    sleep 0.5
}
# The card picture box: (120, 1440) twips inside the card window, 2655 x 4335.
picture_box() { echo $((CARD_X + 8)) $((CARD_Y + 96)) 177 289; }

run_unpacked
find_window "$caption" 794x635 || fail "title screen did not open"
# It reads its data from the unpacked data folder and leaves its working folder alone.
[ "$(readlink "/proc/$app/cwd")" = "$work/empty" ] ||
    fail "the program moved to $(readlink "/proc/$app/cwd") from the folder it was started in"
sleep 1
# The two animations play in Picture2 (1680, 2880) and Picture3 (7560, 2880),
# 2895 x 2175 twips each.
for left in 112 504; do
    frames=$(probe frames $((X + left)) $((Y + 192)) 193 145 16 150)
    [ "$frames" -ge 3 ] || fail "the animation at $left shows $frames different pictures in 2.4 s"
done
echo "title screen animated"

deal_and_open_first_card
colours=$(probe colours $(picture_box))
[ "$colours" -ge 100 ] || fail "the card window shows no card picture ($colours colours)"
echo "card window shows a picture of $colours colours"
stop "$app"
app=""

# A deck of the user's own: every card one plain magenta PNG, tall and narrow.
mkdir "$work/deck"
python3 - "$work/deck" <<'EOF'
import struct, sys, zlib
w, h = 60, 200
row = b"\0" + b"\xc0\x00\xc0" * w
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(row * h)) + chunk(b"IEND", b""))
for n in range(1, 79):
    open(f"{sys.argv[1]}/Card{n}.png", "wb").write(png)
EOF
run_unpacked --deck "$work/deck"
deal_and_open_first_card
share=$(probe share $(picture_box) C000C0)
[ "$share" -ge 20 ] || fail "the card window does not show the own deck's picture (${share}% magenta)"
echo "own deck shown (${share}% of the picture box)"
echo "1 passed, 0 failed"
