#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a packager makes it and a school's technician installs it. On a minimal
# Debian 12 root, a clean clone of the sources' last commit gets its build dependencies from
# mk-build-deps and is built by "dpkg-buildpackage -us -uc -b"; lintian passes the .changes with
# no error or warning. On a second such root, "apt-get install ./catena_*.deb" installs it with
# what it depends on, and nothing that the build needed; the installed program starts to its
# title card on the X server that DISPLAY names; "dpkg -L catena" lists the desktop entry, the
# icon, the metadata and the compressed manual pages; "apt-get purge catena" leaves none of its
# files behind.
# Needs root (chroot, mount), network access to the Debian mirror, git and lintian, and a minimal
# Debian 12 root as a tar file (CATENA_DEBIAN_ROOT_TAR), which debootstrap makes when missing.
# Usage: debian_package_test.sh SOURCE_DIR APPLICATION_ID
set -euo pipefail
source=$(realpath "$1")
id=$2
cache=${CATENA_DEBIAN_ROOT_TAR:-/tmp/catena-package-root.tar}
[ "$(id -u)" -eq 0 ] || { echo "the package test needs root" >&2; exit 1; }
: "${DISPLAY:?the package test needs DISPLAY, the X server to start the program on}"

mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
if [ ! -f "$cache" ]; then
    echo "making a minimal Debian 12 root in $cache"
    base=$(mktemp -d /tmp/catena-base.XXXX)
    debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null
    tar -C "$base" -cf "$cache" . && rm -rf "$base"
fi

roots=()
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    for root in "${roots[@]}"; do
        umount -l "$root/tmp" "$root/dev" "$root/proc" 2>/dev/null || true
        rm -rf "$root" "$root".*.log
    done
}
trap cleanup EXIT

# A fresh root from the tar file, with the machine's mirror and name servers, in $root.
new_root() {
    root=$(mktemp -d "/tmp/catena-package-$1.XXXX")
    roots+=("$root")
    tar -C "$root" -xf "$cache"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/" &&
        rm -f "$root/etc/apt/sources.list"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
}

# A command in the root, with a clean environment as on a freshly installed machine.
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root DEBIAN_FRONTEND=noninteractive "$@"
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A command in the root and its output in a log, shown only when it fails.
logged() {
    local what=$1
    shift
    in_root "$@" >"$root.step.log" 2>&1 || { cat "$root.step.log" >&2; fail "$what"; }
}

new_root build
echo "building the package from a clean clone on a minimal Debian 12 root"
git clone -q "$source" "$root/root/catena"
logged "apt-get update" apt-get update -q
logged "installing the packaging tools" \
    apt-get install -y -q --no-install-recommends build-essential devscripts equivs
logged "mk-build-deps" bash -c 'cd /root && mk-build-deps -i -r \
    -t "apt-get -y -q --no-install-recommends" catena/debian/control'
logged "dpkg-buildpackage -us -uc -b" bash -c 'cd /root/catena && dpkg-buildpackage -us -uc -b'
changes=$(echo "$root"/root/catena_*.changes)
[ -f "$changes" ] || fail "dpkg-buildpackage made no .changes in /root"
lintian --fail-on error,warning "$changes" 2>/dev/null || fail "lintian $(basename "$changes")"
packages=$(mktemp -d /tmp/catena-debs.XXXX)
cp "$root"/root/catena_*.deb "$packages/"
deb=$(echo "$packages"/catena_*.deb)
build_root=$root

new_root install
mv "$deb" "$root/root/" && rm -rf "$packages"
deb=$root/root/$(basename "$deb")
echo "installing $(basename "$deb") on another minimal Debian 12 root"
logged "apt-get update" apt-get update -q
logged "apt-get install ./catena_*.deb" bash -c 'cd /root && apt-get install -y -q ./catena_*.deb'
in_root dpkg-query -W -f='${Status}\n' qt6-base-dev 2>/dev/null | grep -q 'install ok installed' &&
    fail "installing the package installed qt6-base-dev, a build dependency"
# The build's root is no longer needed: its space goes back before the program starts.
umount -l "$build_root/tmp" "$build_root/dev" "$build_root/proc" && rm -rf "$build_root"

listed=$(in_root dpkg -L catena)
for path in /usr/bin/catena /usr/bin/catena-trace "/usr/share/applications/$id.desktop" \
    "/usr/share/icons/hicolor/scalable/apps/$id.svg" "/usr/share/icons/hicolor/48x48/apps/$id.png" \
    "/usr/share/metainfo/$id.metainfo.xml" /usr/share/man/man1/catena.1.gz \
    /usr/share/man/man1/catena-trace.1.gz /usr/share/doc/catena/copyright; do
    grep -qx "$path" <<<"$listed" || fail "dpkg -L catena does not list $path"
done
in_root catena --version | grep -qx "Catena $(dpkg-deb -f "$deb" Version)" ||
    fail "the installed catena --version does not give the package's version"
in_root catena --version | grep -q "^License GPLv3+: GNU GPL version 3 or later " ||
    fail "the installed catena --version does not name its licence"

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
