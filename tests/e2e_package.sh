#!/usr/bin/env bash
# Builds the two Debian packages as `make package` does (scripts/build-package,
# a build folder of their own, kept in the build folder so that a second run is
# quick), checks them (fields, contents, the program's hardening, lintian), and
# unpacks them into a scratch root. Then it starts the unpacked program under
# Xvfb from a folder that holds a broken data file of its own: it must use its
# installed data folder, show the title screen with both animations running,
# deal a reading whose card window shows a card picture, and with --deck show
# the user's own pictures instead. The packages are never installed.
# Needs dpkg-deb (skipped without it), dpkg-buildflags, dpkg-shlibdeps, xvfb,
# xdotool, lintian.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_SOURCE_DIR:?}"

if ! command -v dpkg-deb >/dev/null; then
    echo "dpkg-deb not installed: skipped"
    exit 77
fi
for tool in dpkg-buildflags dpkg-shlibdeps Xvfb xdotool timeout lintian readelf; do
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

# The packages, built as `make package` builds them.
pkg=$VELWYN_BUILD_DIR/package
rm -f "$pkg"/*.deb
JOBS=2 timeout 3300 bash "$VELWYN_SOURCE_DIR/scripts/build-package" "$pkg" >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log"; fail "the package build failed"; }
arch=$(dpkg --print-architecture)
program=$pkg/velwyn_7.0_$arch.deb
data=$pkg/velwyn-data_7.0_all.deb
[ -f "$program" ] && [ -f "$data" ] || fail "not the two packages: $(ls "$pkg"/*.deb)"
echo "built $(basename "$program") ($(stat -c %s "$program") bytes), $(basename "$data") ($(stat -c %s "$data") bytes)"

field() { dpkg-deb --field "$1" "$2"; }
[ "$(field "$program" Architecture)/$(field "$data" Architecture)" = "$arch/all" ] ||
    fail "architectures: $(field "$program" Architecture), $(field "$data" Architecture)"
[ "$(field "$program" Section)/$(field "$data" Section)" = "games/games" ] || fail "not in section games"
grep -qx ' *velwyn-data (= 7.0)' <<<"$(field "$program" Depends | tr ',' '\n')" ||
    fail "velwyn does not depend on velwyn-data of its version: $(field "$program" Depends)"
for deb in "$program" "$data"; do
    grep -qx 'data.tar.xz' <<<"$(ar t "$deb")" || fail "$(basename "$deb") is not compressed with xz"
    ! grep -q 'example\.org' <<<"$(field "$deb" Maintainer)" || fail "the maintainer is on example.org"
done

# Each file in the package it belongs to: the program in /usr/games, every
# data file (and nothing else) in velwyn-data under /usr/share/games/velwyn.
dpkg-deb --fsys-tarfile "$program" | tar -t | sed 's|^\./||' | sort >"$work/program.files"
dpkg-deb --fsys-tarfile "$data" | tar -t | sed 's|^\./||' | sort >"$work/data.files"
for f in usr/games/velwyn usr/share/applications/velwyn.desktop usr/share/man/man6/velwyn.6.gz \
    usr/share/icons/hicolor/48x48/apps/velwyn.png usr/share/doc/velwyn/copyright; do
    grep -qx "$f" "$work/program.files" || fail "$f is not in velwyn"
done
! grep -q '^usr/share/games/' "$work/program.files" || fail "velwyn holds data files"
grep -v '^[[:space:]]*\(#\|$\)' "$VELWYN_SOURCE_DIR/content/datafiles.txt" |
    awk '{print "usr/share/games/velwyn/" $3}' | sort >"$work/expected.files"
grep '^usr/share/games/velwyn/.' "$work/data.files" | diff -u "$work/expected.files" - ||
    fail "velwyn-data does not hold exactly the data files"
! grep -q '^usr/games/\|^usr/bin/' "$work/data.files" || fail "velwyn-data holds a program"

root=$work/root
dpkg -x "$program" "$root"
dpkg -x "$data" "$root"
binary=$root/usr/games/velwyn
# The folders the program's texts name to the user (the problem analysis names
# the data folder) are where the packages put the program and its data.
grep -aq /usr/share/games/velwyn "$binary" || fail "the program does not name its data folder"
while read -r path; do
    [ -e "$root$path" ] || fail "the program names $path, which the packages do not hold"
done < <(grep -aoE '/usr/(games|share/games)(/[A-Za-z0-9._-]+)*' "$binary" | sort -u)
# Debian's hardening: read-only relocations bound at start, stack protector,
# fortified functions; no compiler notes, no symbols, no path of the build.
readelf -lW "$binary" >"$work/segments"
readelf -dW "$binary" >"$work/dynamic"
readelf -sW --dyn-syms "$binary" >"$work/symbols"
readelf -SW "$binary" >"$work/sections"
grep -q GNU_RELRO "$work/segments" || fail "no RELRO"
grep -q 'FLAGS.*NOW' "$work/dynamic" || fail "not bound at start (BIND_NOW)"
grep -q '__stack_chk_fail' "$work/symbols" || fail "no stack protector"
grep -q '__[a-z]*_chk@' "$work/symbols" || fail "no fortified functions"
! grep -q '\.comment' "$work/sections" || fail "the program has a .comment section"
! grep -q '\.symtab' "$work/sections" || fail "the program is not stripped"
for path in "$VELWYN_SOURCE_DIR" "$VELWYN_BUILD_DIR"; do
    ! grep -qaF "$path" "$binary" || fail "the program names the build's folder $path"
done
echo "fields, contents and hardening as expected"

# lintian, as pedantic as it gets: no error, no warning, and only the tags the
# packages' notes explain.
timeout 600 lintian --pedantic --info --display-experimental "$program" "$data" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
! grep -q '^[EW]: ' "$work/lintian.log" || fail "lintian found errors or warnings"
# The one tag: the override's reason quotes the stated text, misspelling and all.
! grep '^[^N]: ' "$work/lintian.log" | grep -v ': velwyn: spelling-in-override-comment spelling-error-in-binary alot ' ||
    fail "lintian shows a tag the packages' notes do not explain"
# Its own X server (with the window manager the run asks for) and session bus.
start_session || fail "no X session"
unset QT_QPA_PLATFORM
# Sound goes nowhere: ALSA's only device is its null device.
printf 'pcm.!default { type null }\n' >"$work/asound.conf"
export ALSA_CONFIG_PATH=$work/asound.conf

# The installed program's own answers.
[ "$("$binary" --version | head -n1)" = "Velwyn 7.0" ] || fail "--version: $("$binary" --version)"
grep -q "^Report problems" <<<"$("$binary" --help)" || fail "--help does not say where to report problems"

# The working folder holds a data file of its own, a broken title animation:
# the installed data folder must be used all the same.
mkdir "$work/own"
printf 'not a picture' >"$work/own/Title1.gif"
run_unpacked() { # arguments for the program
    (cd "$work/own" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$binary" "$@") \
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

# The display named by Qt's own option, not by the environment.
display=$DISPLAY
DISPLAY= run_unpacked -display "$display"
find_window "$caption" 794x635 || fail "title screen did not open"
# It reads its data from the unpacked data folder and leaves its working folder alone.
[ "$(readlink "/proc/$app/cwd")" = "$work/own" ] ||
    fail "the program moved to $(readlink "/proc/$app/cwd") from the folder it was started in"
sleep 1
# The two animations play in Picture2 (1680, 2880) and Picture3 (7560, 2880),
# 2895 x 2175 twips each.
for left in 112 504; do
    frames=$(probe frames $((X + left)) $((Y + 192)) 193 145 16 150)
    [ "$frames" -ge 3 ] || fail "the animation at $left shows $frames different pictures in 2.4 s"
done
echo "title screen animated from the installed data, not the working folder's"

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
# Fitted into the box in its own proportions, 60 x 200: as tall as the box
# and 0.3 times as wide, not stretched to the box's shape.
box=$(probe bbox $(picture_box) C000C0)
[ "$box" != none ] || fail "the card window does not show the own deck's picture"
read -r _ _ pw ph <<<"$box"
[ "$ph" -ge 250 ] && [ $((pw * 200)) -ge $((ph * 60 * 95 / 100)) ] &&
    [ $((pw * 200)) -le $((ph * 60 * 105 / 100)) ] ||
    fail "the own deck's picture is drawn ${pw}x$ph, not in its proportions of 60 x 200"
echo "own deck shown, ${pw}x$ph in the picture box"
echo "1 passed, 0 failed"
