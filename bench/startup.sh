#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up and peak memory of the program against a bare Qt Widgets program that shows one
# window, in the same run, on a private X server (Xvfb with openbox).
#
# Start-up is the time from launching a program until three moments that bench/startup_probe.cpp,
# preloaded into every program alike, notes inside it: when the X server reports its first
# window (the title card "Form1"; "BareQt" for the yardstick) mapped, once the window manager
# has put it on screen; when it asks for the map; and when it sends the window's first frame. A
# program may map its window before it has loaded its fonts; only the frame shows the content.
# Peak memory is VmHWM half a second after the map, once the window is painted. The programs are
# started in turn, RUNS times each, and their medians are compared. The yardstick runs twice: as
# Qt's "hello world", one window with a line of text, and with --empty, a window that never
# draws text and so never loads a font.
#
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (defaults: build-bench, 11)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=${2:-11}
catena=$build/bin/catena
bare=$build/bin/catena_bare_qt
probe=$build/bin/libcatena_startup_probe.so
for program in "$catena" "$bare" "$probe"; do
    [ -e "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done
probe=$(realpath "$probe")

scratch=$(mktemp -d)
cleanup() {
    tests/support/x-session stop "$scratch/x-session"
    rm -rf "$scratch"
}
trap cleanup EXIT

# A private server with a window manager that maps and decorates, started as the tests start
# theirs: it returns once openbox manages windows.
tests/support/x-session start "$scratch/x-session"
DISPLAY=$(tests/support/x-session display "$scratch/x-session")
export DISPLAY
unset QT_QPA_PLATFORM

now_ns() { date +%s%N; }

# Milliseconds from the start to what the probe noted as that moment.
noted_ms() {
    local ns
    ns=$(awk -v what="$1" '$1 == what {print $2; exit}' "$scratch/probe")
    [ -n "$ns" ] || { echo "the program noted no $1 within half a second of its map" >&2; exit 1; }
    echo $(((ns - $2) / 1000000))
}

# Prints "<ms until mapped> <ms until the map was asked for> <ms until the first frame>
# <VmHWM in kB>" for one start of a program.
measure() {
    local start pid peak mapped map frame
    rm -f "$scratch/probe"
    start=$(now_ns)
    CATENA_STARTUP_PROBE_FILE=$scratch/probe LD_PRELOAD=$probe "$@" >/dev/null 2>&1 &
    pid=$!
    # The moment is noted inside the program as the event arrives; how often this looks at the
    # note does not change it.
    until grep -q '^mapped ' "$scratch/probe" 2>/dev/null; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$1 ended before its window was mapped" >&2
            exit 1
        fi
        if (($(now_ns) - start > 20000000000)); then
            echo "$1 mapped no window within 20 s" >&2
            exit 1
        fi
        sleep 0.01
    done
    sleep 0.5
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    mapped=$(noted_ms mapped "$start") || exit 1
    map=$(noted_ms map "$start") || exit 1
    frame=$(noted_ms frame "$start") || exit 1
    echo "$mapped $map $frame $peak"
}

median() {
    sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

echo "run  ms until mapped, map asked for, first frame; kB of peak memory"
echo "     catena            hello world       empty window"
for run in $(seq "$runs"); do
    c=$(measure "$catena")
    h=$(measure "$bare")
    e=$(measure "$bare" --empty)
    echo "$c" >>"$scratch/catena"
    echo "$h" >>"$scratch/hello"
    echo "$e" >>"$scratch/empty"
    printf '%3d  %-17s %-17s %s\n' "$run" "$c" "$h" "$e"
done

medians() {
    for column in 1 2 3 4; do
        cut -d' ' -f"$column" "$scratch/$1" | median
    done | paste -sd' '
}
echo "medians: catena $(medians catena); hello world $(medians hello);" \
     "empty window $(medians empty)"
# The targets against the hello world: mapped (and asked for) within 1.2 times, the first frame
# and the peak memory within 1.1 times.
paste -d' ' <(medians catena) <(medians hello) <(medians empty) | awk '{
    split("mapped|map asked for|first frame", moment, "|")
    split("1.2 1.2 1.1", target, " ")
    for (i = 1; i <= 3; ++i) {
        printf "start-up until %s: / hello world %.2f (%.2f of the %s target);" \
               " / empty window %.2f\n",
               moment[i], $i / $(i + 4), $i / $(i + 4) / target[i], target[i], $i / $(i + 8)
    }
    printf "peak memory: / hello world %.2f (%.2f of the 1.1 target); / empty window %.2f\n",
           $4 / $8, $4 / $8 / 1.1, $4 / $12
}'
