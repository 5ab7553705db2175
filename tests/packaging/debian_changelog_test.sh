#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The newest entry of debian/changelog is the project's version, made on its release date, so
# that the package, the programs, the manual pages and the metadata tell one version and day.
# Usage: debian_changelog_test.sh CHANGELOG VERSION RELEASE_DATE
set -euo pipefail
changelog=$1
version=$2
release_date=$3

entry_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
entry_date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
status=0
if [ "$entry_version" != "$version" ]; then
    echo "FAILED: debian/changelog's newest entry is $entry_version, the project is $version" >&2
    status=1
fi
if [ "$entry_date" != "$release_date" ]; then
    echo "FAILED: debian/changelog's newest entry is dated $entry_date," \
        "the release $release_date" >&2
    status=1
fi
exit "$status"
