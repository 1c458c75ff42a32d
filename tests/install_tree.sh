#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs: the
# desktop entry and the AppStream metainfo pass their validators, the icon is
# there in the theme sizes, the manual page reads, every data file is in
# share/velwyn. Then the installed program: its command line, and the folder it
# reads its data from (the working folder when it holds data files, else the
# installed folder, also after the whole prefix is moved, else the build's).
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_SOURCE_DIR:?}"
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
app=""
stop() {
    [ -n "$app" ] || return 0
    kill "$app" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
}
trap 'stop; rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

prefix=$work/first
cmake --install "$VELWYN_BUILD_DIR" --prefix "$prefix" >"$work/install.log"

desktop-file-validate "$prefix/share/applications/velwyn.desktop"
grep -qx 'Name=Corvan Tarot' "$prefix/share/applications/velwyn.desktop"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo"
grep -q '<launchable type="desktop-id">velwyn.desktop</launchable>' "$metainfo"

sizes=0
for png in "$prefix"/share/icons/hicolor/*/apps/velwyn.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    # A PNG's width and height stand at bytes 16..23.
    [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "${size%x*}" "${size#*x}")" ] ||
        fail "$png is not $size"
    sizes=$((sizes + 1))
done
[ "$sizes" -ge 6 ] && [ -f "$prefix/share/icons/hicolor/48x48/apps/velwyn.png" ] ||
    fail "the icon is installed in $sizes sizes"

man=$prefix/share/man/man6/velwyn.6.gz
gzip -t "$man"
zcat "$man" | grep -qF '\-\-deck' || fail "the manual page does not describe --deck"
if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "man: $warnings"
fi

count=0
while read -r _ _ file; do
    [ -s "$prefix/share/velwyn/$file" ] || fail "$file not installed"
    count=$((count + 1))
done < <(grep -v '^[[:space:]]*\(#\|$\)' "$VELWYN_SOURCE_DIR/content/datafiles.txt")
[ "$count" -eq 93 ] || fail "the manifest lists $count files"
echo "installed: desktop entry, metainfo, $sizes icon sizes, manual page, $count data files"

# The command line is read before any window exists: no display needed.
velwyn() { env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/velwyn" "$@"; }
[ "$(velwyn --version)" = "Velwyn 7.0" ] || fail "--version says: $(velwyn --version)"
help=$(velwyn --help)
for option in --help --version --data --deck; do
    grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done
velwyn --no-such-option >"$work/out" 2>&1 && fail "an unknown option was accepted"
grep -q "no-such-option" "$work/out" || fail "an unknown option is not named: $(cat "$work/out")"
velwyn --data "$work/none" >"$work/out" 2>&1 && fail "a missing --data folder was accepted"
grep -q "cannot open the data folder $work/none" "$work/out" || fail "--data message: $(cat "$work/out")"

# The folder the running program works in. It plays no sound (ALSA's only
# device is the null device) and shows its windows offscreen.
printf 'pcm.!default { type null }\n' >"$work/asound.conf"
works_in() { # expected folder, start folder, program, arguments...
    local expected=$1 start=$2 cwd=""
    shift 2
    (cd "$start" && exec env QT_QPA_PLATFORM=offscreen ALSA_CONFIG_PATH="$work/asound.conf" "$@") \
        >"$work/app.log" 2>&1 &
    app=$!
    for _ in $(seq 100); do
        cwd=$(readlink "/proc/$app/cwd" 2>/dev/null || true)
        [ "$cwd" = "$expected" ] && break
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$work/app.log")"
    stop
    [ "$cwd" = "$expected" ] || fail "started in $start with ${*:2}, the program works in $cwd, not in $expected"
}
mkdir -p "$work/empty" "$work/own" "$work/given" "$work/alone/bin"
cp "$prefix/share/velwyn/Luna1.xm" "$work/own/"
works_in "$prefix/share/velwyn" "$work/empty" "$prefix/bin/velwyn"
works_in "$work/given" "$work/own" "$prefix/bin/velwyn" --data ../given
mv "$prefix" "$work/moved"
prefix=$work/moved
works_in "$prefix/share/velwyn" "$work/empty" "$prefix/bin/velwyn"
works_in "$work/own" "$work/own" "$prefix/bin/velwyn"
cp "$prefix/bin/velwyn" "$work/alone/bin/"
works_in "$(cd "$VELWYN_BUILD_DIR/data" && pwd -P)" "$work/empty" "$work/alone/bin/velwyn"
echo "data folder: working, given, installed (also moved) and build folders chosen as expected"
echo "1 passed, 0 failed"
