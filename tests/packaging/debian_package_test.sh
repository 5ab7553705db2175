#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a school's technician installs it: on a minimal Debian 12 root,
# "apt-get install ./catena_*.deb" installs it with what it depends on; the installed program
# starts to its title card on the X server that DISPLAY names; "dpkg -L catena" lists the desktop
# entry, the icon and the metadata; "apt-get purge catena" leaves none of its files behind.
# Needs root (chroot, mount), network access to the Debian mirror, and a minimal Debian 12 root
# as a tar file (CATENA_DEBIAN_ROOT_TAR), which debootstrap makes when it is missing.
# Usage: debian_package_test.sh BUILD_DIR APPLICATION_ID
set -euo pipefail
build=$(realpath "$1")
id=$2
cache=${CATENA_DEBIAN_ROOT_TAR:-/tmp/catena-fresh-root.tar}
[ "$(id -u)" -eq 0 ] || { echo "the package test needs root" >&2; exit 1; }
: "${DISPLAY:?the package test needs DISPLAY, the X server to start the program on}"

rm -f "$build"/catena_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/catena_*.deb)
[ -f "$deb" ] || { echo "cpack made no package in $build" >&2; exit 1; }

mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
if [ ! -f "$cache" ]; then
    echo "making a minimal Debian 12 root in $cache"
    base=$(mktemp -d /tmp/catena-base.XXXX)
    debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null
    tar -C "$base" -cf "$cache" . && rm -rf "$base"
fi

root=$(mktemp -d /tmp/catena-package.XXXX)
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    umount -l "$root/tmp" "$root/dev" "$root/proc" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
tar -C "$root" -xf "$cache"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/" && \
    rm -f "$root/etc/apt/sources.list"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/tmp"
cp "$deb" "$root/root/"

# A command in the root, with a clean environment as on a freshly installed machine.
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root DEBIAN_FRONTEND=noninteractive "$@"
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

echo "installing $(basename "$deb") on a minimal Debian 12 root"
in_root apt-get update -q >/dev/null 2>&1 || fail "apt-get update"
in_root bash -c 'cd /root && apt-get install -y -q ./catena_*.deb' >"$root.apt.log" 2>&1 ||
    { cat "$root.apt.log" >&2; fail "apt-get install ./catena_*.deb"; }
rm -f "$root.apt.log"

listed=$(in_root dpkg -L catena)
for path in /usr/bin/catena /usr/bin/catena-trace "/usr/share/applications/$id.desktop" \
    "/usr/share/icons/hicolor/scalable/apps/$id.svg" "/usr/share/icons/hicolor/48x48/apps/$id.png" \
    "/usr/share/metainfo/$id.metainfo.xml" /usr/share/man/man1/catena.1; do
    grep -qx "$path" <<<"$listed" || fail "dpkg -L catena does not list $path"
done
in_root catena --version | grep -qx "Catena $(dpkg-deb -f "$deb" Version)" ||
    fail "the installed catena --version does not give the package's version"

# The X server's socket is an abstract one, which the root shares with the machine. chroot and
# env hand their process on to catena, whose id this is.
echo "starting the installed catena on $DISPLAY"
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root DISPLAY="$DISPLAY" catena \
    >"$root.catena.log" 2>&1 &
program=$!
for _ in $(seq 300); do
    xdotool search --onlyvisible --pid "$program" --name '^Form1$' >/dev/null 2>&1 && break
    kill -0 "$program" 2>/dev/null || { cat "$root.catena.log" >&2; fail "catena ended"; }
    sleep 0.1
done
xdotool search --onlyvisible --pid "$program" --name '^Form1$' >/dev/null ||
    { cat "$root.catena.log" >&2; fail "no title card within 30 s"; }
window=$(xdotool search --onlyvisible --pid "$program" --name '^Form1$' | head -1)
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (' || fail "the title card has no window icon"
kill "$program"
wait "$program" 2>/dev/null || true
program=
rm -f "$root.catena.log"
[ -z "$(ls -A "$root/tmp")" ] || fail "the program left $(ls -A "$root/tmp") in /tmp"

echo "purging the package"
in_root apt-get purge -y -q catena >/dev/null
in_root dpkg-query -W -f='${Status}' catena 2>/dev/null | grep -q 'installed' &&
    fail "catena is still installed after apt-get purge"
while read -r path; do
    [ -d "$root$path" ] && continue  # directories shared with other packages
    [ ! -e "$root$path" ] || fail "apt-get purge left $path"
done <<<"$listed"
echo "the package installs, starts to its title card and leaves nothing behind"
