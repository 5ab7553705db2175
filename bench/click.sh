#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The click on "TRACCIA LE CURVE" against a bare Qt button that repaints a widget, on a private X
# server (Xvfb with openbox, as the tests start it): each round starts the program's plot window
# and then the bare button, and bench/click_bench.cpp clicks each CLICKS times with XTest and
# times every click until the X server reports the pixels drawn (XDamage). The medians of all
# clicks are compared; the target is the program within 1.1 times the bare button. Beside them,
# the median time after the button's own repaint was drawn, which Qt does before the click's
# handler runs, in both alike.
#
# Usage: bench/click.sh [BUILD_DIR] [ROUNDS] [CLICKS]   (defaults: build-bench, 5, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
rounds=${2:-5}
clicks=${3:-20}
bench=$build/bin/catena_click_bench
[ -x "$bench" ] || { echo "missing $bench: build it first (libxtst-dev, libxdamage-dev)" >&2; exit 1; }

scratch=$(mktemp -d)
cleanup() {
    tests/support/x-session stop "$scratch/x-session"
    rm -rf "$scratch"
}
trap cleanup EXIT
tests/support/x-session start "$scratch/x-session"
DISPLAY=$(tests/support/x-session display "$scratch/x-session")
export DISPLAY
unset QT_QPA_PLATFORM

median() {
    sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# Each click's time less its button's, where the button came first.
after_button() {
    cat "$@" | awk '$3 >= 0 {print $1 - $3}' | median
}

echo "round  median ms of the click: catena, bare button (pixels drawn: catena, bare;" \
     "ms after the button was drawn: catena, bare)"
for round in $(seq "$rounds"); do
    "$bench" "$clicks" 2>/dev/null >"$scratch/catena.$round"
    "$bench" --bare "$clicks" 2>/dev/null >"$scratch/bare.$round"
    printf '%5d  %s %s (%s %s; %s %s)\n' "$round" \
        "$(cut -d' ' -f1 "$scratch/catena.$round" | median)" \
        "$(cut -d' ' -f1 "$scratch/bare.$round" | median)" \
        "$(cut -d' ' -f2 "$scratch/catena.$round" | median)" \
        "$(cut -d' ' -f2 "$scratch/bare.$round" | median)" \
        "$(after_button "$scratch/catena.$round")" "$(after_button "$scratch/bare.$round")"
done
catena=$(cat "$scratch"/catena.* | cut -d' ' -f1 | median)
bare=$(cat "$scratch"/bare.* | cut -d' ' -f1 | median)
awk -v c="$catena" -v b="$bare" -v ca="$(after_button "$scratch"/catena.*)" \
    -v ba="$(after_button "$scratch"/bare.*)" 'BEGIN {
    printf "medians of all clicks: catena %.3f ms, bare button %.3f ms: %.2f (%.2f of the 1.1 target)\n",
           c, b, c / b, c / b / 1.1
    printf "after the button was drawn: catena %.3f ms, bare button %.3f ms\n", ca, ba
}'
