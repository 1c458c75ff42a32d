#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs: the
# desktop entry and the AppStream metainfo pass their validators, the icon is
# there in the theme sizes, the manual page reads, every data file is in
# share/velwyn. Then the installed program: its command line, and the folder it
# reads its data from (--data; else the installed folder, also after the whole
# prefix is moved; else the build's), whatever the working folder holds.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_SOURCE_DIR:?}"
for tool in desktop-file-validate appstreamcli strace; do
    command -v "$tool" >/dev/null || { echo "$tool not installed (make deps installs it)"; exit 1; }
done

work=$(mktemp -d)
app=""
source "$(dirname "$0")/private-services.sh" # stop
stop_app() {
    [ -n "$app" ] || return 0
    # The program runs under strace: end the program, then strace ends.
    local child
    child=$(ps -o pid= --ppid "$app" 2>/dev/null | tr -d ' ' || true)
    [ -z "$child" ] || kill "$child" 2>/dev/null || true
    stop "$app"
    app=""
}
trap 'stop_app; rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

prefix=$work/first
cmake --install "$VELWYN_BUILD_DIR" --prefix "$prefix" >"$work/install.log"

desktop-file-validate "$prefix/share/applications/velwyn.desktop"
grep -qx 'Name=Corvan Tarot' "$prefix/share/applications/velwyn.desktop"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" ||
    fail "appstreamcli: $(cat "$work/appstream.log")"
# Only the note that the id's domain is no registered one (velwyn.invalid).
! grep -v '^ *$\|cid-maybe-not-rdns\|Validation was successful' "$work/appstream.log" ||
    fail "appstreamcli has more to say"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo"
! grep -q 'example\.org' "$metainfo" || fail "the metainfo names example.org"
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
zcat "$man" | grep -q '^\.TH VELWYN 6 "2026-12-13" "Velwyn 7\.0"' || fail "the manual page has no date or version"
for section in OPTIONS ENVIRONMENT FILES "EXIT STATUS" BUGS AUTHOR COPYRIGHT "SEE ALSO"; do
    zcat "$man" | grep -qx "\.SH \"\?$section\"\?" || fail "the manual page has no $section"
done
grep -q '^License: GPL-3+$' "$prefix/share/doc/velwyn/copyright" || fail "the copyright file names no licence"
if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "man: $warnings"
fi

count=0
while read -r _ _ file; do
    [ -s "$prefix/share/velwyn/$file" ] || fail "$file not installed"
    count=$((count + 1))
done < <(grep -v '^[[:space:]]*\(#\|$\)' "$VELWYN_SOURCE_DIR/content/datafiles.txt")
[ "$count" -eq 97 ] || fail "the manifest lists $count files"
echo "installed: desktop entry, metainfo, $sizes icon sizes, manual page, $count data files"

# The command line is read before any window exists: no display needed.
velwyn() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/velwyn" "$@"; }
velwyn --version >"$work/out"
head -n3 "$work/out" | diff -u - <(printf '%s\n' "Velwyn 7.0" "Copyright (C) 2026 the Velwyn developers" \
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.") ||
    fail "--version"
velwyn --help >"$work/out"
for option in --help --version --data --deck -platform; do
    grep -q -- "$option" "$work/out" || fail "--help does not list $option"
done
tail -n2 "$work/out" | tr '\n' ' ' | grep -q '^Report problems to .*bug tracker' ||
    fail "--help does not end with where to report problems"
# Each mistake: status 1, one line on standard error, nothing on standard output.
mistake() { # expected line, then the arguments
    local expected=$1 rc=0
    shift
    velwyn "$@" >"$work/out" 2>"$work/err" || rc=$?
    [ "$rc" -eq 1 ] && [ ! -s "$work/out" ] && diff -u <(echo "$expected") "$work/err" ||
        fail "velwyn $* ended with $rc, saying: $(cat "$work/out" "$work/err")"
}
mistake "velwyn: unknown option '--no-such-option'" --no-such-option
mistake "velwyn: unexpected argument 'cards'" cards
mistake "velwyn: option '--data' was given an empty folder name" --data ""
mistake "velwyn: option '--deck' was given an empty folder name" --deck=
mistake "velwyn: option '--deck' needs a folder" --deck
mistake "velwyn: cannot open the data folder $work/none" --data "$work/none"
mistake "velwyn: cannot open a display: DISPLAY is not set"
mistake "velwyn: cannot open a display: DISPLAY is not set" -qwindowtitle "A title"
# Qt's own options reach Qt: with -platform offscreen the program runs
# without any display. It plays no sound (ALSA's only device is the null
# device).
printf 'pcm.!default { type null }\n' >"$work/asound.conf"
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    ALSA_CONFIG_PATH="$work/asound.conf" "$prefix/bin/velwyn" -platform offscreen -qwindowtitle "A title") \
    >"$work/app.log" 2>&1 &
app=$!
sleep 2
kill -0 "$app" 2>/dev/null || fail "with -platform offscreen the program ended: $(cat "$work/app.log")"
stop_app
echo "command line: --version, --help, Qt's options, and every mistake in one line"

# The folder the running program reads its data from: where it opens the first
# track, as strace sees it. The program plays
# no sound (ALSA's only device is the null device) and shows its windows
# offscreen.
reads_from() { # expected folder, start folder, program, arguments...
    local expected=$1 start=$2 seen=""
    shift 2
    rm -f "$work/trace"
    (cd "$start" && exec env QT_QPA_PLATFORM=offscreen ALSA_CONFIG_PATH="$work/asound.conf" \
        strace -f -qq -e trace=%file -o "$work/trace" "$@") >"$work/app.log" 2>&1 &
    app=$!
    for _ in $(seq 300); do
        seen=$(sed -n 's/.*openat([^"]*"\([^"]*Luna1\.xm\)", [^)]*) = [0-9].*/\1/p' \
            "$work/trace" 2>/dev/null | head -1 || true)
        [ -n "$seen" ] && break
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$work/app.log")"
    stop_app
    [ -n "$seen" ] || fail "started in $start with ${*:2}, the program never opened Luna1.xm"
    [ "$(dirname "$seen")" = "$expected" ] ||
        fail "started in $start with ${*:2}, the program reads $seen, not from $expected"
}
mkdir -p "$work/empty" "$work/own" "$work/given" "$work/alone/bin"
cp "$prefix/share/velwyn/Luna1.xm" "$work/own/"
cp "$prefix/share/velwyn/Luna1.xm" "$work/given/"
reads_from "$prefix/share/velwyn" "$work/empty" "$prefix/bin/velwyn"
reads_from "$prefix/share/velwyn" "$work/own" "$prefix/bin/velwyn"
reads_from "$work/given" "$work/own" "$prefix/bin/velwyn" --data ../given
reads_from "$work/own" "$work/own" "$prefix/bin/velwyn" --data .
mv "$prefix" "$work/moved"
prefix=$work/moved
reads_from "$prefix/share/velwyn" "$work/own" "$prefix/bin/velwyn"
cp "$prefix/bin/velwyn" "$work/alone/bin/"
reads_from "$VELWYN_BUILD_DIR/data" "$work/own" "$work/alone/bin/velwyn"
echo "data folder: given, installed (also moved) and build folders chosen, the working folder ignored"
echo "1 passed, 0 failed"
