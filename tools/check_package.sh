#!/usr/bin/env bash
# Checks a built Debian package of the game: unpacked into a throwaway root, its program plays
# its own installed content (tools/check_install.sh); the menu entry and the AppStream record
# pass the desktop's validators; lintian finds no error. Ends with the package's size and
# dependencies.
#   check_package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

dpkg-deb -x "$deb" "$root"
bash "$here/check_install.sh" "$root/usr/games/bimbly" "$root/usr/share/bimbly-boy" "$here/../assets"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# lintian warns about running as root; its findings are what count.
lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) kB, $(dpkg-deb -f "$deb" Installed-Size) kB installed"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
