#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The type of a lesson's file as the desktop sees it once Catena is installed: installed into a
# temporary prefix, its shared-mime-info type and desktop entry registered there, a *.catena file
# is application/x-catena-lesson and opens with Catena's desktop entry.
#   lesson_type_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share

# Only the temporary prefix: no desktop's own settings, no user's.
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$root/home/data XDG_CONFIG_HOME=$root/home/config
export XDG_CONFIG_DIRS=$root/etc/xdg
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"
update-mime-database "$share/mime"
update-desktop-database "$share/applications"

lesson=$root/lezione.catena
printf '{"format": "catena-lesson", "version": 1}\n' >"$lesson"
fail=0
type=$(xdg-mime query filetype "$lesson")
if [ "$type" != application/x-catena-lesson ]; then
    echo "xdg-mime query filetype: \"$type\", not application/x-catena-lesson" >&2
    fail=1
fi
default=$(xdg-mime query default application/x-catena-lesson)
if [ "$default" != "$app_id.desktop" ]; then
    echo "xdg-mime query default: \"$default\", not $app_id.desktop" >&2
    fail=1
fi
icon=$(sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' "$share/mime/packages/$app_id.xml")
if [ "$icon" != "$app_id" ] || [ ! -f "$share/icons/hicolor/scalable/apps/$icon.svg" ]; then
    echo "the type's icon \"$icon\" is not the installed icon $app_id" >&2
    fail=1
fi
exit $fail
