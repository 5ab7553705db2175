#!/usr/bin/env bash
# Start-up and peak memory of the program against a bare Qt Widgets program that shows one
# window, in the same run, on a private X server (Xvfb with openbox).
#
# Start-up is the time from launching a program until its first window is mapped (the title
# card "Form1"; "BareQt" for the yardstick); peak memory is VmHWM half a second later, once the
# window is painted. The programs are started in turn, RUNS times each, and their medians are
# compared. The yardstick runs twice: as Qt's "hello world", one window with a line of text, and
# with --empty, a window that never draws text and so never loads a font.
#
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (defaults: build-bench, 11)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=${2:-11}
catena=$build/bin/catena
bare=$build/bin/catena_bare_qt
for program in "$catena" "$bare"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

# A private server on the first free display, with a window manager that maps and decorates.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
done
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
unset QT_QPA_PLATFORM

now_ns() { date +%s%N; }

# Prints "<milliseconds until mapped> <VmHWM in kB>" for one start of a program.
measure() {
    local title=$1 start pid mapped_ns peak
    shift
    start=$(now_ns)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$1 ended before its window was mapped" >&2
            exit 1
        fi
        if (($(now_ns) - start > 20000000000)); then
            echo "$1 showed no window \"$title\" within 20 s" >&2
            exit 1
        fi
        sleep 0.002
    done
    mapped_ns=$(($(now_ns) - start))
    sleep 0.5
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$((mapped_ns / 1000000)) $peak"
}

median() {
    sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

echo "run  catena ms kB   hello-world ms kB   empty ms kB"
for run in $(seq "$runs"); do
    c=$(measure Form1 "$catena")
    h=$(measure BareQt "$bare")
    e=$(measure BareQt "$bare" --empty)
    echo "$c" >>"$scratch/catena"
    echo "$h" >>"$scratch/hello"
    echo "$e" >>"$scratch/empty"
    printf '%3d  %-14s %-19s %s\n' "$run" "$c" "$h" "$e"
done

ms() { cut -d' ' -f1 "$scratch/$1" | median; }
kb() { cut -d' ' -f2 "$scratch/$1" | median; }
catena_ms=$(ms catena) catena_kb=$(kb catena)
hello_ms=$(ms hello) hello_kb=$(kb hello)
empty_ms=$(ms empty) empty_kb=$(kb empty)
echo "medians: catena $catena_ms ms $catena_kb kB; hello world $hello_ms ms $hello_kb kB;" \
     "empty window $empty_ms ms $empty_kb kB"
awk -v c="$catena_ms" -v cm="$catena_kb" -v h="$hello_ms" -v hm="$hello_kb" \
    -v e="$empty_ms" -v em="$empty_kb" 'BEGIN {
    printf "start-up / hello world %.2f (%.2f of the 1.2 target); / empty window %.2f (%.2f)\n",
           c / h, c / h / 1.2, c / e, c / e / 1.2
    printf "peak memory / hello world %.2f (%.2f of the 1.3 target); / empty window %.2f (%.2f)\n",
           cm / hm, cm / hm / 1.3, cm / em, cm / em / 1.3
}'
