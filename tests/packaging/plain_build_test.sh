#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A plain configuration, as the README gives it, with no build type named: it must compile
# optimised, as a Release build does. Only the model's part is configured, to be quick.
# Usage: plain_build_test.sh SOURCE_DIR
set -euo pipefail
source=$1
build=$(mktemp -d /tmp/catena-plain.XXXX)
trap 'rm -rf "$build"' EXIT

cmake -S "$source" -B "$build" -DBUILD_TESTING=OFF -DCATENA_WITH_QT=OFF >/dev/null
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
[ "$type" = Release ] || { echo "FAILED: a plain build's type is '$type', not Release" >&2; exit 1; }
grep -q -- ' -O3 ' "$build/compile_commands.json" ||
    { echo "FAILED: a plain build compiles without -O3" >&2; exit 1; }
