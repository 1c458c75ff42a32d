#!/usr/bin/env bash
# Measures the program beside its floors on this machine and prints one table.
# Everything runs against private servers: an Xvfb display (-noreset) and a
# PulseAudio server whose only sink is a null sink, so the sound path is the
# real one (PortAudio -> ALSA pulse plugin -> server) and nothing reaches the
# machine's display or sound card. See bench/README.md for each figure.
#
#   bench/run.sh BUILD_DIR
# Environment: BENCH_SESSION (seconds the main window is watched for memory,
# default 60; 300 for the full five-minute session), BENCH_IDLE (seconds of
# each CPU window, default 15), BENCH_PAIRS (start-up pairs, default 8).
set -euo pipefail
build=$(cd "${1:?usage: bench/run.sh BUILD_DIR}" && pwd)
data=$build/data
session=${BENCH_SESSION:-60}
idle=${BENCH_IDLE:-15}
pairs=${BENCH_PAIRS:-8}
settle=3
W=794 H=635 # the title screen's client area: 11910 x 9525 twips

for tool in Xvfb xdotool pulseaudio pactl openmpt123 soxi; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is missing (make bench installs it)"; exit 1; }
done
for exe in velwyn bench/bench_print bench/bench_bare_window bench/bench_animation bench/bench_gif bench/bench_title \
           bench/bench_click bench/bench_mapwatch; do
    [ -x "$build/$exe" ] || { echo "bench: $build/$exe is not built"; exit 1; }
done

work=$(mktemp -d /tmp/velwyn-bench.XXXXXX)
xvfb="" pulse="" app=""
source "$(dirname "$0")/../tests/private-services.sh" # stop, start_pulse
cleanup() { stop "$app"; stop "$xvfb"; stop "$pulse"; rm -rf "$work"; }
trap cleanup EXIT
say() { echo "bench: $*" >&2; }

# --- private sound server: a null sink, reached through ALSA's pulse plugin
start_pulse bench || exit 1
unset QT_QPA_PLATFORM

# --- private X server
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -g | awk '{v[NR]=$1} END {print NR ? v[int((NR+1)/2)] : "nan"}'; }
rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
# CPU time of a thread in nanoseconds, as the scheduler counts it (exact; the
# tick counts of /proc/PID/stat only sample, which misjudges a process that
# wakes a hundred times a second for a fraction of a tick).
run_ns() { awk '{print $1}' "$1/schedstat" 2>/dev/null; }
# CPU of a process over $idle seconds, in percent of one core, summed over its
# threads; per-thread figures go to the file named second.
cpu_percent() { # pid threads_file
    local pid=$1 out=$2 total=0
    declare -A before
    for task in /proc/$pid/task/*; do
        before[${task##*/}]=$(run_ns "$task")
    done
    sleep "$idle"
    : >"$out"
    for task in /proc/$pid/task/*; do
        local tid=${task##*/} now name
        now=$(run_ns "$task") || continue
        [ -n "$now" ] || continue
        name=$(cat "$task/comm" 2>/dev/null || echo "?")
        awk -v a="${before[$tid]:-0}" -v b="$now" -v n="$name" -v s="$idle" \
            'BEGIN { if (b > a) printf "  %-18s %5.2f %%\n", n, (b - a) / (s * 1e7) }' >>"$out"
        total=$(awk -v t="$total" -v a="${before[$tid]:-0}" -v b="$now" 'BEGIN { printf "%.0f", t + b - a }')
    done
    awk -v t="$total" -v s="$idle" 'BEGIN { printf "%.2f", t / (s * 1e7) }'
}
# CPU of a command's process after $settle seconds, over $idle seconds.
cpu_of() { # threads_file command...
    local out=$1 pid cpu; shift
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$settle"
    cpu=$(cpu_percent "$pid" "$out")
    stop "$pid"
    echo "$cpu"
}
caption="Corvan Tarot - The Ostrane Arcane - Velwyn Edition"
windows() { (xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null || true) | wc -l; }

# --- 1. start-up, in alternating pairs
say "start-up: $pairs pairs"
: >"$work/start-bare"; : >"$work/start-ours"
for _ in $(seq "$pairs"); do
    "$build/bench/bench_mapwatch" $W $H 20 -- "$build/bench/bench_bare_window" $W $H >>"$work/start-bare"
    (cd "$data" && "$build/bench/bench_mapwatch" $W $H 20 -- "$build/velwyn") >>"$work/start-ours"
    sleep 0.3
done
start_bare=$(median <"$work/start-bare")
start_ours=$(median <"$work/start-ours")

# --- 2. the floor of decoding: libopenmpt rendering the title track to a file
say "decoding floor: openmpt123 --render"
cp "$data/Luna1.xm" "$work/"
TIMEFORMAT='%U %S'
render_cpu=$( { time (cd "$work" && openmpt123 --render --force --samplerate 44100 -q Luna1.xm >/dev/null 2>&1); } 2>&1 | awk '{print $1 + $2}')
render_len=$(soxi -D "$work/Luna1.xm.wav")
cpu_floor=$(awk -v c="$render_cpu" -v l="$render_len" 'BEGIN { printf "%.2f", 100 * c / l }')

# --- 2b. the floor of redrawing: the same animations by plain Qt
say "redrawing floor: the animations in a bare Qt window"
anim_title=$(cpu_of "$work/threads-anim-title" "$build/bench/bench_animation" title)
anim_main=$(cpu_of "$work/threads-anim-main" "$build/bench/bench_animation" main)

# --- 3. the program: title screen idle, main window idle, memory over a session
say "title screen: ${idle} s of CPU"
(cd "$data" && exec "$build/velwyn") >"$work/app.log" 2>&1 &
app=$!
for _ in $(seq 100); do [ "$(windows)" -ge 2 ] && break; sleep 0.1; done
sleep "$settle"
cpu_title=$(cpu_percent "$app" "$work/threads-title")
say "main window: ${idle} s of CPU, then memory for ${session} s"
xdotool mousemove 512 384 click 1
sleep "$settle"
cpu_main=$(cpu_percent "$app" "$work/threads-main")
rss_first=$(rss_mb "$app")
rss_max=$rss_first
elapsed=0
while [ "$elapsed" -lt "$session" ]; do
    sleep 5
    elapsed=$((elapsed + 5))
    r=$(rss_mb "$app")
    rss_max=$(awk -v a="$rss_max" -v b="$r" 'BEGIN { print (b > a ? b : a) }')
done
rss_last=$(rss_mb "$app")
stop "$app"; app=""

say "bare window: memory"
"$build/bench/bench_bare_window" $W $H >/dev/null 2>&1 &
app=$!
sleep "$settle"
rss_bare=$(rss_mb "$app")
stop "$app"; app=""

# --- 3b. the same at 200 %: frames and cursors drawn at twice the density,
# every window's backing store four times as large. The title screen then
# covers the whole display, so the click lands on it.
say "main window at 200 %: memory"
(cd "$data" && QT_SCALE_FACTOR=2 exec "$build/velwyn") >"$work/app2x.log" 2>&1 &
app=$!
for _ in $(seq 100); do [ "$(windows)" -ge 2 ] && break; sleep 0.1; done
sleep "$settle"
xdotool mousemove 512 384 click 1
sleep "$settle"
rss_2x=$(rss_mb "$app")
for _ in 1 2; do
    sleep 5
    rss_2x=$(awk -v a="$rss_2x" -v b="$(rss_mb "$app")" 'BEGIN { print (b > a ? b : a) }')
done
stop "$app"; app=""
QT_SCALE_FACTOR=2 "$build/bench/bench_bare_window" $W $H >/dev/null 2>&1 &
app=$!
sleep "$settle"
rss_bare_2x=$(rss_mb "$app")
stop "$app"; app=""

# --- 4. GIF loads, title load order, tile clicks, printing
say "GIF loads"
(cd "$data" && "$build/bench/bench_gif" Title1.gif Title2.gif) >"$work/gif" 2>>"$work/gif.err"
say "title load: first paint, animations, sound stream"
: >"$work/title"
for _ in 1 2 3; do
    (cd "$data" && "$build/bench/bench_title") >>"$work/title" 2>>"$work/title.err"
done
say "tile clicks"
(cd "$data" && "$build/bench/bench_click" 4) >"$work/click" 2>>"$work/click.err"
say "tile clicks, deck of photos"
(cd "$data" && "$build/bench/bench_click" 4 --photos) >"$work/click-photos" 2>>"$work/click.err"
say "print"
(cd "$data" && "$build/bench/bench_print") >"$work/print"
print_ms=$(sed -n 's/^Zodiac.*median \([0-9.]*\) ms.*/\1/p' "$work/print")
document_ms=$(sed -n 's/^Celtic.*median \([0-9.]*\) ms.*/\1/p' "$work/print")

field() { # key file -> the values of key=, one per line
    grep -o "$2=[-0-9.]*" "$1" | cut -d= -f2
}
paint=$(field "$work/title" first_paint | median)
gifs=$(field "$work/title" gifs_ready | median)
gifs_on_path=$(field "$work/title" gifs_before_paint | sort -g | tail -1)
sound_path=$(field "$work/title" sound_on_path | sort -g | tail -1)
sound_ready=$(field "$work/title" sound_ready | median)
read -r click_med click_first click_worst click_n click_again _ <"$work/click"
read -r _ _ photo_worst _ photo_again photo_firsts <"$work/click-photos"

# --- the table
row() { # figure ours floor ratio goal met
    printf '| %-44s | %-12s | %-12s | %-6s | %-32s | %-3s |\n' "$@"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
met() { awk "BEGIN { exit !($1) }" && echo yes || echo NO; }

echo
echo "Velwyn bench, $(date -u +%Y-%m-%dT%H:%MZ), $(nproc) cores, session ${session} s, CPU windows ${idle} s"
row figure ours floor ratio goal met
row "--------------------------------------------" "------------" "------------" "------" "--------------------------------" "---"
r=$(ratio "$start_ours" "$start_bare")
row "start to the title screen mapped (median)" "${start_ours} ms" "${start_bare} ms" "$r" "ratio <= 1.5" "$(met "$r <= 1.5")"
row "CPU, title screen waiting" "${cpu_title} %" "${cpu_floor} %" "$(ratio "$cpu_title" "$cpu_floor")" "<= floor + 2 %" "$(met "$cpu_title <= $cpu_floor + 2")"
row "CPU, main window waiting" "${cpu_main} %" "${cpu_floor} %" "$(ratio "$cpu_main" "$cpu_floor")" "<= floor + 1 %" "$(met "$cpu_main <= $cpu_floor + 1")"
both() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a + b }'; }
row "  the same redraws by plain Qt, title" "${anim_title} %" "-" "-" "with decoding: $(both "$anim_title" "$cpu_floor") %" "-"
row "  the same redraws by plain Qt, main" "${anim_main} %" "-" "-" "with decoding: $(both "$anim_main" "$cpu_floor") %" "-"
row "resident memory, main window (max)" "${rss_max} MB" "${rss_bare} MB" "$(ratio "$rss_max" "$rss_bare")" "<= floor + 40 MB" "$(met "$rss_max <= $rss_bare + 40")"
row "resident memory, main window at 200 % (max)" "${rss_2x} MB" "${rss_bare_2x} MB" "$(ratio "$rss_2x" "$rss_bare_2x")" "<= floor + 60 MB" "$(met "$rss_2x <= $rss_bare_2x + 60")"
growth=$(awk -v a="$rss_first" -v b="$rss_last" 'BEGIN { printf "%.1f", b - a }')
row "memory growth over ${session} s" "${growth} MB" "0 MB" "-" "flat (<= 2 MB)" "$(met "$growth <= 2")"
while read -r file ours floor frames mframes; do
    r=$(ratio "$ours" "$floor")
    row "$file load, $frames frames" "${ours} ms" "${floor} ms" "$r" "ratio <= 1.5" "$(met "$r <= 1.5")"
done <"$work/gif"
gifs_path=$([ "$gifs_on_path" = 1 ] && echo "yes" || echo "no")
row "title GIF loads before the first paint" "$gifs_path" "no" "-" "no (paint ${paint}, GIF ${gifs} ms)" "$(met "$gifs_on_path == 0")"
row "sound start on the GUI thread before paint" "${sound_path} ms" "0 ms" "-" "0 (ready at ${sound_ready} ms)" "$(met "$sound_path == 0")"
row "full Zodiac print job to PDF (median)" "${print_ms} ms" "-" "-" "<= 150 ms" "$(met "$print_ms <= 150")"
row "Celtic Cross reading document with pictures (median)" "${document_ms} ms" "-" "-" "<= 1000 ms" "$(met "$document_ms <= 1000")"
r=$(ratio "$click_med" 16.7)
row "tile click to card window painted (median)" "${click_med} ms" "16.7 ms" "$r" "<= 8 ms" "$(met "$click_med <= 8")"
r=$(ratio "$photo_again" "$click_again")
row "tile click to card window, deck of 4000 x 6000 photos" "${photo_again} ms" "${click_again} ms" "$r" "ratio <= 2 after the first open" "$(met "$r <= 2")"
echo
echo "start-up samples (ms): ours $(tr '\n' ' ' <"$work/start-ours")| bare $(tr '\n' ' ' <"$work/start-bare")"
echo "memory (MB): after ${settle} s ${rss_first}, at the end ${rss_last}, highest ${rss_max}"
echo "decoding floor: openmpt123 --render Luna1.xm: ${render_cpu} CPU s for ${render_len} s of audio"
echo "tile clicks: ${click_n} clicks, first (window made) ${click_first} ms, worst after it ${click_worst} ms"
echo "tile clicks, photo deck: first opening of a card (photo read) median ${photo_firsts} ms, worst click ${photo_worst} ms"
echo "title load (ms, 3 runs):"; sed 's/^/  /' "$work/title"
echo "threads, title screen:"; sort -k2 -g -r "$work/threads-title" 2>/dev/null | head -6 || true
echo "threads, main window:"; sort -k2 -g -r "$work/threads-main" 2>/dev/null | head -6 || true
