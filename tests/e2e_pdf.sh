#!/usr/bin/env bash
# Keeping a reading without a printer, in the real program under Xvfb, driven
# through its accessible names (AT-SPI) and real key presses: with no printer
# to be found, "Print Reading" says so in a message box; "Save Reading as
# PDF..." opens the save dialog, which proposes the Documents folder and a name
# made of the spread's caption and the date; its "Save" button writes the
# reading document, which reads back with pdftotext as eight pages (the spread
# drawn on the first, two positions on each of the others) holding the
# question typed before the deal and every position's ordinal and meaning.
# F1 opens the reading instructions, and Ctrl+Q ends the program.
set -euo pipefail
: "${VELWYN_BUILD_DIR:?}" "${VELWYN_DATA_DIR:?}"
for tool in pdftotext pdfinfo; do
    command -v "$tool" >/dev/null || { echo "e2e_pdf: $tool is missing"; exit 1; }
done

work=$(mktemp -d /tmp/velwyn-pdf.XXXXXX)
source "$(dirname "$0")/e2e-common.sh"
cleanup() {
    stop_session
    rm -rf "$work"
}
trap cleanup EXIT

expect=$VELWYN_BUILD_DIR/tests/print_zodiac
[ -x "$expect" ] || cmake --build "$VELWYN_BUILD_DIR" --target print_zodiac >/dev/null
QT_QPA_PLATFORM=offscreen timeout 60 "$expect" --expect >"$work/expect.txt" || fatal "print_zodiac --expect failed"
[ "$(wc -l <"$work/expect.txt")" -eq 14 ] || fatal "expected 14 lines to look for"

# A home of the test's own with a Documents folder, and a print service that
# does not exist: no printer can be found.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents"
export CUPS_SERVER=$work/no-cups.sock

start_session 2>"$work/why" || fatal "$(cat "$work/why")"
start_program
open_main_window 2>"$work/why" || fatal "$(cat "$work/why")"

say "printing without a printer"
a11y menu "Print Control" "Print Reading" || true
check "a message box says that no printer is set up" \
    eval "a11y find label 'No printer is set up on this computer. Use Save Reading as PDF to keep the reading as a file.' >/dev/null"
a11y press "push button" "OK" || true
check "the message box closes with OK" a11y wait-gone Velwyn

say "keeping a Zodiac reading as a PDF"
a11y menu "Card Spreads" "Zodiac Spread" || fatal "no Zodiac Spread entry"
a11y type-text "Your question" "Where does the year lead?" 2>"$work/why" || fatal "cannot type the question: $(cat "$work/why")"
a11y press "push button" "Shuffle and Lay Cards" || fatal "no Shuffle and Lay Cards button"
a11y find "push button" "13th" >/dev/null || fatal "no tiles after the deal"
a11y menu "Print Control" "Save Reading as PDF..." || true
a11y wait-frame "Save Reading as PDF" >/dev/null 2>"$work/why" || fatal "no save dialog: $(cat "$work/why")"
pdf="$HOME/Documents/Zodiac Spread $(date +%F).pdf"
a11y press "push button" "Save" || true
for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.1; done
check "Save writes the proposed file in Documents" test -s "$pdf"
if [ -s "$pdf" ]; then
    pages=$(timeout 30 pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    check "the document has eight pages (got $pages)" test "$pages" = 8
    timeout 30 pdftotext "$pdf" "$work/document.txt"
    # Long headings wrap: the text read as one line, blanks single.
    tr '\n' ' ' <"$work/document.txt" | tr -s ' ' >"$work/flat.txt"
    check "the question stands on the first page" grep -qF "Question: Where does the year lead?" "$work/flat.txt"
    missing=""
    n=0
    while IFS=$'\t' read -r page text; do
        [ "${text%:}" != "$text" ] || continue # the printout's title line
        n=$((n + 1))
        wanted=$(printf '%s' "$n. ${text%:}" | tr -s ' ')
        grep -qF "$wanted" "$work/flat.txt" || missing="$missing [$n] $text"
    done <"$work/expect.txt"
    check "every position's ordinal and meaning are there${missing:+, missing:$missing}" \
        test -z "$missing"
fi
check "nothing else is written to Documents" \
    test "$(ls -A "$HOME/Documents" | wc -l)" -eq 1

say "keys"
main_xid=$(x xdotool search --onlyvisible --name "^$caption\$" | while read -r w; do
    x xdotool getwindowgeometry "$w" | grep -qE 'Geometry: 794x6[2-4][0-9]$' && echo "$w"; done | head -n1)
[ -n "$main_xid" ] && x xdotool windowactivate --sync "$main_xid" 2>/dev/null || x xdotool windowfocus "$main_xid" || true
x xdotool key F1
check "F1 opens the reading instructions" \
    eval "a11y find label 'Use the following steps to read your cards:' >/dev/null"
x xdotool windowfocus "$main_xid" || true
x xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
    check "Ctrl+Q ends the program" false
else
    rc=0
    wait "$app" || rc=$?
    app=""
    check "Ctrl+Q ends the program with status 0 (got $rc)" test "$rc" -eq 0
fi
finish
