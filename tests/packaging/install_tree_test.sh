#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The install tree as a distribution packs it: "cmake --install" into an empty prefix installs
# exactly the files listed here; the installed desktop entry and metadata pass their validators
# (desktop-file-utils, appstream), and each installed manual page renders with man-db without a
# warning and carries the release date.
# Usage: install_tree_test.sh BUILD_DIR APPLICATION_ID RELEASE_DATE
set -euo pipefail
build=$1
id=$2
release_date=$3

prefix=$(mktemp -d /tmp/catena-install.XXXX)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(sort <<EOF
bin/catena
bin/catena-trace
share/applications/$id.desktop
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/catena.1
share/man/man1/catena-trace.1
share/metainfo/$id.metainfo.xml
share/mime/packages/$id.xml
EOF
)
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
    fail "the installed files differ from the expected ones (- expected, + installed):"
    diff <(echo "$expected") <(echo "$installed") | grep '^[<>]' | sed 's/^</-/; s/^>/+/' >&2
fi

desktop=$prefix/share/applications/$id.desktop
if [ -f "$desktop" ]; then
    # It prints nothing for an entry without errors, warnings or hints.
    report=$(desktop-file-validate "$desktop" 2>&1) || true
    [ -z "$report" ] || fail "desktop-file-validate: $report"
fi

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    # Every issue fails but two: the id has capitals, as the desktop entry's name and the
    # program's own name for its window class do (a rename would orphan installations); and
    # AppStream 0.16, Debian 12's, knows no <developer>, which AppStream 1.0 asks for.
    report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
        fail "appstreamcli validate: $report"
    issues=$(grep -E '^[EWIP]: ' <<<"$report" |
        grep -vE ': (cid-contains-uppercase-letter [^ ]+|unknown-tag developer)$' || true)
    [ -z "$issues" ] || fail "appstreamcli validate --pedantic: $issues"
fi

for page in "$prefix"/share/man/man1/*.1; do
    [ -f "$page" ] || continue
    name=$(basename "$page")
    warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l $name warns: $warnings"
    MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null | tail -n 1 | grep -q "$release_date" ||
        fail "$name is not dated $release_date"
done

[ "$failed" = 0 ] && echo "the install tree holds the expected files, and each passes its checks"
exit "$failed"
