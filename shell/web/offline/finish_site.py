# SPDX-FileCopyrightText: 2026 The Catena developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes a built site installable and usable offline.

    python3 finish_site.py --site SITE --icons DIR --desktop-entry FILE

Adds to the site's folder the web app manifest (the Italian name and description of the desktop
entry, the icons rendered as the site is built, standalone), the service worker and
the script that registers it, and the list of every file of the site with their version, which
the worker caches on install. Run it last, once everything else is in the folder; running it
again on the same files writes the same files.
"""

import argparse
import configparser
import hashlib
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WORKER = "service_worker.js"
REGISTRATION = "register_service_worker.js"
FILE_LIST = "site_files.js"
MANIFEST = "manifest.webmanifest"
# The sizes that browsers ask an installed web application for.
ICON_SIZES = (192, 512)


def desktop_entry(path):
    """The Italian name and comment of the desktop entry."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    section = entry["Desktop Entry"]
    return section.get("Name[it]", section["Name"]), section["Comment[it]"]


def manifest(name, description, icons):
    return {
        "name": name,
        "short_name": name,
        "description": description,
        "lang": "it",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "icons": [{"src": f"icons/{size}.png", "sizes": f"{size}x{size}", "type": "image/png"}
                  for size in icons],
    }


def site_files(site):
    """Every file of the site as the page asks for it, the page's own address first."""
    files = []
    for folder, folders, names in os.walk(site):
        folders.sort()
        for name in sorted(names):
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path not in (WORKER, FILE_LIST):
                files.append(path)
    return ["./", *files]


def version(site, files):
    digest = hashlib.sha256()
    for path in files[1:]:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(site, path), "rb") as file:
            digest.update(hashlib.sha256(file.read()).digest())
    return digest.hexdigest()[:16]


def finish(site, icons, entry):
    name, description = desktop_entry(entry)
    for script in (WORKER, REGISTRATION):
        shutil.copyfile(os.path.join(HERE, script), os.path.join(site, script))
    rendered = [size for size in ICON_SIZES if os.path.isfile(os.path.join(icons, f"{size}.png"))]
    if rendered != list(ICON_SIZES):
        print(f"finish_site.py: no icons in {icons}: the page cannot be installed", file=sys.stderr)
        rendered = []
    os.makedirs(os.path.join(site, "icons"), exist_ok=True)
    for size in rendered:
        shutil.copyfile(os.path.join(icons, f"{size}.png"),
                        os.path.join(site, "icons", f"{size}.png"))
    with open(os.path.join(site, MANIFEST), "w", encoding="utf-8") as file:
        json.dump(manifest(name, description, rendered), file, ensure_ascii=False, indent=2)
        file.write("\n")
    files = site_files(site)
    with open(os.path.join(site, FILE_LIST), "w", encoding="utf-8") as file:
        file.write("// The files of this build of the site, which the service worker caches.\n")
        file.write(f"self.siteVersion = {json.dumps(version(site, files))};\n")
        file.write(f"self.siteFiles = {json.dumps(files, indent=1)};\n")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, help="the folder of the built site")
    parser.add_argument("--icons", required=True, help="the folder of the icons 192.png, 512.png")
    parser.add_argument("--desktop-entry", required=True, help="the configured desktop entry")
    options = parser.parse_args(argv)
    finish(options.site, options.icons, options.desktop_entry)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
