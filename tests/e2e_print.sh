#!/usr/bin/env bash
# Prints a Zodiac reading through Qt's printing into a CUPS scheduler of our own
# whose default queue is a raw queue; its backend stores each job's data as a
# file, and the PDF Qt sent is read back with pdftotext: five pages, the title
# line and every position heading on its page. Before the queue exists, the
# same program must print nothing and show nothing.
# Needs root (cupsd), cups, cups-client and poppler-utils.
set -euo pipefail

build=${VELWYN_BUILD_DIR:?VELWYN_BUILD_DIR is not set}
if [ "$(id -u)" -ne 0 ]; then
    echo "e2e_print: skipped, cupsd needs root"
    exit 77
fi
for tool in cupsd lpadmin lpstat pdftotext pdfinfo; do
    command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin
    command -v "$tool" >/dev/null || { echo "e2e_print: $tool is missing"; exit 1; }
done

prog=$build/tests/print_zodiac
[ -x "$prog" ] || cmake --build "$build" --target print_zodiac >/dev/null

work=$(mktemp -d /tmp/velwyn-print.XXXXXX)
chmod 755 "$work"
cupsd_pid=""
cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "e2e_print: $*"
    [ -f "$work/log/error_log" ] && tail -20 "$work/log/error_log"
    exit 1
}

# A private scheduler: its own configuration, spool, socket and server binaries
# (the system's, plus our backend), so nothing of the system's CUPS is touched.
mkdir -p "$work"/{etc,client,home,runtime,spool/tmp,cache,state,log,jobs,lib/backend}
chmod 700 "$work/runtime"
for d in daemon filter cgi-bin monitor notifier driver; do
    [ -e "/usr/lib/cups/$d" ] && ln -s "/usr/lib/cups/$d" "$work/lib/$d"
done
cat >"$work/lib/backend/velwyncap" <<'SH'
#!/bin/sh
# Stores each job's data as $dir/job-<id>.pdf, the folder taken from the device URI.
[ $# -eq 0 ] && { echo 'direct velwyncap "Unknown" "Velwyn job capture"'; exit 0; }
dir=${DEVICE_URI#velwyncap:}
if [ -n "$6" ]; then cat "$6"; else cat; fi >"$dir/.job-$1" && mv "$dir/.job-$1" "$dir/job-$1.pdf"
SH
chmod 0700 "$work/lib/backend/velwyncap"

socket=$work/cups.sock
cat >"$work/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
ServerBin $work/lib
DataDir /usr/share/cups
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Sandboxing Relaxed
CONF

# Its output goes to a file: a scheduler (or a filter it started) holding the
# test's output open would keep ctest waiting after the script has ended.
cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
    >"$work/log/cupsd.out" 2>&1 </dev/null &
cupsd_pid=$!

export CUPS_SERVER=$socket CUPS_SERVERROOT=$work/client HOME=$work/home
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
for _ in $(seq 100); do
    timeout 5 lpstat -r 2>/dev/null | grep -q "is running" && break
    kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd did not start"
    sleep 0.1
done
timeout 5 lpstat -r | grep -q "is running" || fail "cupsd does not answer"

# Every run of the program is bounded, so a stuck spooler fails the test
# instead of holding it until ctest's timeout.
run() { timeout 120 "$prog" "$@"; }

# The lines the printout must hold; a failing or empty listing would make the
# checks below vacuous.
run --expect >"$work/expect.txt" || fail "print_zodiac --expect failed"
[ "$(wc -l <"$work/expect.txt")" -eq 14 ] || fail "expected 14 lines to look for"

# No printer: nothing is printed and the program says so only to its own log;
# a crash or a hang is not "nothing printed".
rc=0
run || rc=$?
[ "$rc" -eq 1 ] || fail "without a printer: exit status $rc, expected 1"

timeout 30 lpadmin -p velwyn -E -v "velwyncap:$work/jobs" 2>/dev/null || fail "lpadmin could not add the queue"
timeout 30 lpadmin -d velwyn || fail "lpadmin could not set the default"
[ "$(LC_ALL=C timeout 10 lpstat -d)" = "system default destination: velwyn" ] || fail "default printer not set"

start=$(date +%s%N)
run || fail "the print job did not reach the printer"
pdf=""
for _ in $(seq 300); do
    pdf=$(ls "$work"/jobs/job-*.pdf 2>/dev/null | head -1 || true)
    [ -n "$pdf" ] && break
    sleep 0.1
done
[ -n "$pdf" ] || fail "no job arrived at the backend"
echo "e2e_print: job stored after $(( ($(date +%s%N) - start) / 1000000 )) ms"
[ "$(ls "$work"/jobs | wc -l)" -eq 1 ] || fail "more than one job"

pages=$(timeout 30 pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 5 ] || fail "expected 5 pages, got $pages"
for p in 1 2 3 4 5; do
    timeout 30 pdftotext -f "$p" -l "$p" "$pdf" "$work/page$p.txt"
done
while IFS=$'\t' read -r page text; do
    grep -qxF "$text" "$work/page$page.txt" || fail "page $page lacks the line: $text"
done <"$work/expect.txt"
echo "e2e_print: five pages, title line and every heading found"

# A queue whose driver defaults to Letter paper, made the default: the job
# comes out on Letter, not on Qt's own default paper. Its driver passes the
# PDF through unchanged, so the backend stores what Qt sent, as above.
cat >"$work/letter.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VLETTER.PPD"
*Manufacturer: "Velwyn"
*Product: "(Velwyn Letter)"
*ModelName: "Velwyn Letter"
*ShortNickName: "Velwyn Letter"
*NickName: "Velwyn Letter"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 18 594 774"
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
PPD
mkdir -p "$work/letterjobs"
timeout 30 lpadmin -p letter -E -v "velwyncap:$work/letterjobs" -P "$work/letter.ppd" 2>/dev/null ||
    fail "lpadmin could not add the Letter queue"
timeout 30 lpadmin -d letter || fail "lpadmin could not make the Letter queue the default"
run || fail "the print job did not reach the Letter printer"
pdf=""
for _ in $(seq 300); do
    pdf=$(ls "$work"/letterjobs/job-*.pdf 2>/dev/null | head -1 || true)
    [ -n "$pdf" ] && break
    sleep 0.1
done
[ -n "$pdf" ] || fail "no job arrived at the Letter queue's backend"
size=$(timeout 30 pdfinfo "$pdf" | awk '/^Page size:/ {print $3 "x" $5}')
[ "$size" = 612x792 ] || fail "printed on $size points, expected Letter (612x792)"
echo "e2e_print: the Letter queue's job is on Letter paper"
