#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Runbolt needs to build, test and run; does nothing when all are present.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang-format
    # Every shell script checked (make lint).
    shellcheck
    qt6-base-dev libgl-dev
    # The translations: lupdate and lrelease, and Qt's own German and French for its buttons and dialogs.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libsqlite3-dev sqlite3 libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth imagemagick poppler-utils fonts-liberation2 librsvg2-bin
    # The Debian package, its screenshot and its checks (make package; tests/package).
    file lintian appstream desktop-file-utils man-db bash-completion xdotool
    # What a screen reader is told, read over the desktop's accessibility bus (tests/package/screen-reader.sh).
    at-spi2-core dbus-daemon python3-gi
    # The real program driven on an X display, and its windows' owners read (tests/desktop).
    x11-utils
)
# Extra package sets named on the command line (e.g. "windows") are added here.
for extra in "$@"; do
    case "$extra" in
        # nsis makes the installer; liblnk-utils reads its Start-menu shortcut back in the test.
        # python3-tk reads the X clipboard, where Wine puts a message box's text copied with Ctrl+C.
        windows) packages+=(g++-mingw-w64-x86-64 wine64 wine ninja-build dpkg-dev xz-utils xdotool nsis liblnk-utils)
            packages+=(python3-tk)
            # Wine's own Tahoma and the rest, which a Windows machine has as its own: without them, and with the
            # machine's fonts hidden (tests/windows/no-host-fonts.conf), the installer's pages have no font to be laid out in.
            packages+=(fonts-wine)
            # A PDF printer on a cupsd of the test's own, for the Order form's print (tests/windows/print.sh).
            packages+=(cups-daemon cups-client printer-driver-cups-pdf) ;;
        fuzz) packages+=(clang libclang-rt-14-dev) ;;
        *) echo "install-deps: unknown package set '$extra'" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
