#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes Runbolt's installer from a package folder (the one the zip holds) with makensis: the lists of files to
# install and to remove are read off the folder, so the uninstaller removes exactly what the installer put there.
# Usage: make-installer.sh DEFINES.nsh PACKAGE_DIR VERSION OUTFILE.exe
# DEFINES.nsh (written by the build) defines PUBLISHER, COPYRIGHT, HOMEPAGE and ICON.
set -euo pipefail
defines=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
package=$(cd "$2" && pwd)
version=$3
outfile=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
script=$(cd "$(dirname "$0")" && pwd)/runbolt.nsi
command -v makensis >/dev/null || { echo "make-installer: makensis is not installed (scripts/install-deps.sh windows)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/runbolt-nsis.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Each folder's files, folders before their contents; removal in the reverse order, so each folder is empty by the
# time it is removed.
(cd "$package" && find . -type d | sed 's|^\./||; s|^\.$||' | LC_ALL=C sort) >"$work/dirs"
: >"$work/files.nsh"
: >"$work/unfiles.nsh"
while IFS= read -r dir; do
    windir=${dir//\//\\}
    echo "SetOutPath \"\$INSTDIR${windir:+\\$windir}\"" >>"$work/files.nsh"
    while IFS= read -r file; do
        name=$(basename "$file")
        echo "File \"$package/$file\"" >>"$work/files.nsh"
        echo "Delete \"\$INSTDIR\\${windir:+$windir\\}$name\"" >>"$work/unfiles.nsh"
    done < <(cd "$package" && find "${dir:-.}" -mindepth 1 -maxdepth 1 -type f | sed 's|^\./||' | LC_ALL=C sort)
done <"$work/dirs"
tac "$work/dirs" | while IFS= read -r dir; do
    [ -z "$dir" ] || echo "RMDir \"\$INSTDIR\\${dir//\//\\}\"" >>"$work/unfiles.nsh"
done
# Apps & features shows the size in KiB.
size_kb=$(find "$package" -type f -printf '%s\n' | awk '{ bytes += $1 } END { printf "%d\n", (bytes + 1023) / 1024 }')

makensis -V2 -NOCD -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DSOURCE_DIR=$package" "-DOUTFILE=$outfile" \
    "-DFILES_NSH=$work/files.nsh" "-DUNFILES_NSH=$work/unfiles.nsh" "-DESTIMATED_SIZE_KB=$size_kb" \
    "-X!include \"$defines\"" "$script"
