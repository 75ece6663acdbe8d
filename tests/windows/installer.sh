#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runbolt's installer under Wine, as a user without administrator rights runs it: a silent install of an older
# version, then of this one over it, into %LOCALAPPDATA%\Programs\Runbolt; the Apps & features entry; the Start-menu
# shortcut, read back and started, showing a group from HKCU\Software\PLW in the font the windows are laid out in;
# the installer's own pages (licence, folder, finish) driven as a person would; a silent uninstall that leaves no
# file behind and the groups as they were; and a folder of the user's choosing.
# Run by ctest in the Windows build through scripts/with-wine.sh --display, with the machine's fonts hidden from Wine
# (tests/windows/no-host-fonts.conf), so that the windows get only the font Runbolt brings. A screenshot of each
# window goes to SHOTS_DIR (when set) to be looked at.
# Usage: installer.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
shots=${SHOTS_DIR:+$SHOTS_DIR/installer}
work=$(mktemp -d "${TMPDIR:-/tmp}/runbolt-installer.XXXXXX")
trap 'rm -rf "$work"' EXIT
script_name=installer
# shellcheck source=tests/desktop/driving.sh
source "$here/../desktop/driving.sh"

version=$(sed -n 's/^project(Runbolt VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
package="$build/Runbolt-$version-win64"
setup="$package-setup.exe"
[ -f "$setup" ] || { echo "installer: no $setup (make windows makes it)" >&2; exit 1; }

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Runbolt'
plw='HKEY_CURRENT_USER\Software\PLW'


# A folder Windows names by a variable, as a Unix path.
windows_folder() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
# One value of the Apps & features entry as "REG_SZ text" or "REG_DWORD 0xN", empty when it is not there; read
# from regedit's export, which keeps every character (reg's output is in the console's code page).
entry_value() {
    rm -f "$work/entry.reg"
    wine regedit /E "$(winepath -w "$work/entry.reg")" "HKEY_CURRENT_USER\\${uninstall_key#HKCU\\}" >/dev/null 2>&1 || true
    [ -f "$work/entry.reg" ] || return 0
    local line
    line=$(iconv -f UTF-16LE -t UTF-8 "$work/entry.reg" | tr -d '\r' | grep -m 1 -F "\"$1\"=" || true)
    line=${line#\""$1"\"=}
    case "$line" in
        '') ;;
        dword:*) printf 'REG_DWORD 0x%x\n' "$((16#${line#dword:}))" ;;
        \"*\")
            line=${line:1:-1}
            line=${line//\\\"/\"}
            echo "REG_SZ ${line//\\\\/\\}"
            ;;
        *) echo "OTHER $line" ;;
    esac
}
plw_export() {
    rm -f "$work/plw.reg"
    wine regedit /E "$(winepath -w "$work/plw.reg")" "$plw" >/dev/null 2>&1 || true
    [ -f "$work/plw.reg" ] || return 0
    iconv -f UTF-16LE -t UTF-8 "$work/plw.reg"
}
# Every file under a folder, relative to it, sorted.
files_under() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
# The uninstaller copies itself away and returns at once; it is done when its folder is gone.
wait_until_removed() {
    for _ in $(seq 150); do
        [ -e "$1" ] || return 0
        sleep 0.2
    done
    fail "the uninstall left the folder $1, holding: $(files_under "$1" | head -n 5 | tr '\n' ' ')"
}

local_appdata=$(windows_folder LOCALAPPDATA)
programs_menu="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs"
default_dir="$local_appdata/Programs/Runbolt"
shortcut="$programs_menu/Runbolt.lnk"

step "regedit /S writes a group"
printf 'REGEDIT4\r\n\r\n[%s\\Games]\r\n"1"="c:\\\\games\\\\chess.exe"\r\n"Nos"="1"\r\n' "$plw" >"$work/seed.reg"
wine regedit /S "$(winepath -w "$work/seed.reg")"
groups_before=$(plw_export)
[ -n "$groups_before" ] || fail "regedit did not write the group"

step "an older version, with a file this one no longer has, installs silently into the default folder"
cp -r "$package" "$work/old"
echo "only in the older version" >"$work/old/old-only.txt"
# CPack, with the build's settings, packs the changed folder instead of the build as version 0.9.0.
"${CPACK_COMMAND:-cpack}" --config "$build/CPackConfig.cmake" -G NSIS -B "$work/old-package" \
    -D CPACK_PACKAGE_VERSION=0.9.0 -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$work/old;." \
    >"$work/cpack.log" || fail "cpack made no older installer: $(cat "$work/cpack.log")"
wine "$work/old-package/Runbolt-0.9.0-win64-setup.exe" /S
{ [ -f "$default_dir/old-only.txt" ] && [ -f "$default_dir/runbolt.exe" ]; } ||
    fail "the older version is not in $default_dir"
expect_entry() {
    local got
    got=$(entry_value "$1")
    [ "$got" = "$2" ] || fail "Apps & features: $1 is '$got', not '$2'"
}
expect_entry DisplayVersion "REG_SZ 0.9.0"

step "this version installs silently over it, in place"
wine "$setup" /S
[ ! -e "$default_dir/old-only.txt" ] || fail "the upgrade left the older version's old-only.txt behind"
diff <({ files_under "$package"; echo uninstall.exe; } | LC_ALL=C sort) <(files_under "$default_dir") ||
    fail "the installed files differ from the package's (above)"
for file in runbolt.exe Qt6Core.dll fonts/LiberationSans-Regular.ttf LICENSE.txt NOTICES.txt; do
    cmp -s "$package/$file" "$default_dir/$file" || fail "the installed $file is not the package's"
done

step "the Apps & features entry, under HKCU"
dir_w=$(winepath -w "$default_dir")
expect_entry DisplayName "REG_SZ Runbolt"
expect_entry DisplayVersion "REG_SZ $version"
expect_entry Publisher "REG_SZ $(sed -n 's/^set(CPACK_PACKAGE_VENDOR "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
expect_entry DisplayIcon "REG_SZ $dir_w\\runbolt.exe,0"
expect_entry InstallLocation "REG_SZ $dir_w"
expect_entry UninstallString "REG_SZ \"$dir_w\\uninstall.exe\""
expect_entry QuietUninstallString "REG_SZ \"$dir_w\\uninstall.exe\" /S"
expect_entry NoModify "REG_DWORD 0x1"
expect_entry NoRepair "REG_DWORD 0x1"
# No support link until Runbolt has a page for it: a placeholder there would send people nowhere.
expect_entry URLInfoAbout ""
size=$(entry_value EstimatedSize)
installed_kb=$(du -sk --apparent-size "$default_dir" | cut -f1)
# The package's files, in KiB: all that is installed but the uninstaller.
{ [[ "$size" =~ ^REG_DWORD\ 0x([0-9a-f]+)$ ]] && [ $((16#${BASH_REMATCH[1]})) -le "$installed_kb" ] &&
    [ $((16#${BASH_REMATCH[1]})) -ge $((installed_kb * 9 / 10)) ]; } ||
    fail "EstimatedSize is '$size' for $installed_kb KiB installed"

step "the Start-menu shortcut points at the installed runbolt.exe"
[ -f "$shortcut" ] || fail "no shortcut $shortcut"
lnkinfo "$shortcut" >"$work/lnk.txt" 2>&1 || fail "lnkinfo cannot read the shortcut: $(cat "$work/lnk.txt")"
target=$(sed -n 's/^[[:space:]]*Local path[[:space:]]*: //p' "$work/lnk.txt" | head -n 1)
[ "$(printf '%s' "$target" | tr '[:upper:]' '[:lower:]')" = "$(printf '%s' "$dir_w\\runbolt.exe" | tr '[:upper:]' '[:lower:]')" ] ||
    fail "the shortcut points at '$target', not $dir_w\\runbolt.exe:
$(cat "$work/lnk.txt")"

step "the shortcut starts Runbolt, which shows the group in Liberation Sans"
wine start "$(winepath -w "$shortcut")" >"$work/runbolt.log" 2>&1
groups=""
for _ in $(seq 150); do
    groups=$(xdotool search --onlyvisible --name '^RBT\.\.\.\.\.\.\.\.\.\.\.\.Groups$' 2>/dev/null | tail -n 1 || true)
    [ -z "$groups" ] || break
    sleep 0.2
done
[ -n "$groups" ] || fail "the shortcut started no Groups window"
# The started program is the installed one.
grep -qziF -- "$dir_w\\runbolt.exe" /proc/[0-9]*/cmdline 2>/dev/null ||
    fail "no process runs $dir_w\\runbolt.exe"
sleep 2
shot groups
# The Groups list (at 10,58 under the menu bar, 131 wide): its first line holds the group's name, dark on white.
read -r height < <(xdotool getwindowgeometry --shell "$groups" | sed -n 's/^HEIGHT=//p')
menu=$((height - 336))
import -window "$groups" -crop "120x14+15+$((menu + 58 + 4))" +repage "$work/first-row.png" 2>/dev/null
[ "$(convert "$work/first-row.png" -colorspace Gray -format '%[fx:mean<0.97?1:0]' info:)" = 1 ] ||
    fail "the Groups list shows no group"

# Each window once, for the screenshots: About (Help > About), the Order form, the Create Group window.
key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    shift
    xdotool key --delay 80 "$@"
    sleep 1.5
}
# A key that reaches a window before Wine has made it active is lost: pressed again while the window stays.
close_with() {
    local id=$1
    shift
    for _ in 1 2 3 4; do
        key "$id" "$@"
        xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || return 0
    done
    fail "window $id did not close on $*"
}
# A key that reaches a window before Wine has made it active is lost too: pressed again until the window it opens
# shows.
open_with() {
    local id=$1 title=$2 found
    shift 2
    for _ in 1 2 3 4; do
        key "$id" "$@"
        found=$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[.[\*^$]/\\&/g')\$" 2>/dev/null |
            tail -n 1 || true)
        [ -z "$found" ] || { echo "$found"; return 0; }
        sleep 2
    done
    window "$title"
}
# Without a window manager the first click on an inactive Wine window only activates it: a click on an empty
# corner comes first.
close_by_click() {
    local id=$1 x=$2 y=$3
    for _ in 1 2 3; do
        xdotool mousemove --window "$id" 3 3 sleep 0.2 click 1 sleep 0.4 mousemove --window "$id" "$x" "$y" \
            sleep 0.2 click 1 2>/dev/null || true
        sleep 1
        xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || return 0
    done
    fail "window $id did not close on a click at $x,$y"
}
about=$(open_with "$groups" About alt+h a)
shot about
close_with "$about" Return
order=$(open_with "$groups" Order alt+o)
shot order
# Cancel, at 299,406 (65 x 20) in the form; a key could reach the Groups window instead and end the program.
close_by_click "$order" 331 416
create=$(open_with "$groups" 'RBT............Create Group' alt+a)
shot create-group
# Close, at 197,314 (108 x 20) in the window.
close_by_click "$create" 251 324

step "the font the windows get, with the machine's fonts hidden, is the one Runbolt brings"
wine "$build/bin/about_tests.exe" -platform windows --gtest_color=no '--gtest_filter=BundledFonts.*' | tr -d '\r' |
    tail -n 3

step "while Runbolt runs, a silent install or uninstall stops and changes nothing"
status=0
wine "$setup" /S || status=$?
[ "$status" = 2 ] || fail "the installer, over a running Runbolt, ended with status $status, not 2"
status=0
# _?= keeps the uninstaller in place, so its status is the one seen.
wine "$default_dir/uninstall.exe" /S "_?=$dir_w" || status=$?
[ "$status" = 2 ] || fail "the uninstaller, with Runbolt running, ended with status $status, not 2"
diff <({ files_under "$package"; echo uninstall.exe; } | LC_ALL=C sort) <(files_under "$default_dir") ||
    fail "the refused runs changed the installed files (above)"
[ -n "$(entry_value DisplayName)" ] || fail "the refused uninstall removed the Apps & features entry"

step "Close ends Runbolt"
close_with "$groups" alt+c
running() { grep -qziF -- "$dir_w\\runbolt.exe" /proc/[0-9]*/cmdline 2>/dev/null; }
for _ in $(seq 50); do
    running || break
    sleep 0.2
done
! running || fail "Runbolt did not end on Close"

step "the installer's pages, driven over the installed version: licence, folder, finish"
# Windows has Tahoma of its own, the font these pages are set in; Wine's copy of it goes where Windows keeps it,
# while the machine's fonts stay hidden.
cp /usr/share/wine/fonts/tahoma*.ttf "$(winepath -u 'C:\windows\Fonts')/" ||
    fail "Wine's fonts are not installed (fonts-wine, scripts/install-deps.sh windows)"
wine "$setup" >"$work/setup.log" 2>&1 &
setup_pid=$!
pages=$(window "Runbolt Setup ") # NSIS's caption ends in a space
read -r width < <(xdotool getwindowgeometry --shell "$pages" | sed -n 's/^WIDTH=//p')
[ "$width" -gt 300 ] || fail "the installer opened $width pixels wide"
shot installer-licence
key "$pages" Return
shot installer-folder
# The folder box has the focus, its text selected: copied as a person would, and read off X's clipboard.
key "$pages" ctrl+c
folder=$(python3 -c 'import tkinter; root = tkinter.Tk(); root.withdraw(); print(root.clipboard_get(), end="")' \
    2>/dev/null | tr -d '\r')
[ "$folder" = "$dir_w" ] || fail "the folder page offers '$folder', not the installed version's $dir_w"
key "$pages" Return
# The picture beside the finish page is Runbolt's: once the files are in, the window's left part, where the page
# draws it, matches the bitmap.
finish_page() {
    import -window "$pages" -crop 164x314+0+0 +repage "$work/finish-left.png" 2>/dev/null || return 1
    difference=$(compare -metric RMSE "$work/finish-left.png" "$build/installer-finish.bmp" null: 2>&1 |
        sed -n 's/.*(\(.*\)).*/\1/p')
    awk -v d="${difference:-1}" 'BEGIN { exit !(d < 0.1) }'
}
difference=""
for _ in $(seq 60); do
    finish_page && break
    sleep 0.5
done
shot installer-finish
finish_page || fail "the finish page shows no picture of Runbolt's (RMSE ${difference:-unknown} from the bitmap)"
# Finish, with "Start Runbolt" ticked, starts the installed Runbolt.
key "$pages" Return
wait "$setup_pid" || fail "the installer ended with status $?"
groups=$(window 'RBT............Groups')
running || fail "Finish started no installed runbolt.exe"
close_with "$groups" alt+c
for _ in $(seq 50); do
    running || break
    sleep 0.2
done
! running || fail "Runbolt did not end on Close"
diff <({ files_under "$package"; echo uninstall.exe; } | LC_ALL=C sort) <(files_under "$default_dir") ||
    fail "the installed files differ from the package's after the interactive install (above)"

step "the silent uninstall leaves no file, no shortcut, no entry, and the groups as they were"
quiet=$(entry_value QuietUninstallString)
quiet=${quiet#REG_SZ }
# As a deployment tool runs it: the program in quotes, then its arguments.
[[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "QuietUninstallString '$quiet' is not a quoted program and arguments"
# shellcheck disable=SC2086 # the arguments are words
wine "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]}
wait_until_removed "$default_dir"
[ ! -e "$default_dir" ] || fail "the uninstall left the folder $default_dir"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
[ -z "$(entry_value DisplayName)" ] || fail "the uninstall left the Apps & features entry"
[ "$(plw_export)" = "$groups_before" ] || fail "the groups under $plw changed"

step "a folder of the user's choosing (/D), with spaces and accents"
chosen_w='C:\Wérkzeuge Ü\Runbolt'
chosen=$(winepath -u "$chosen_w")
# /D takes the rest of the command line, spaces and all, unquoted, as typed at a prompt; wine would quote the
# argument, so cmd passes the line on as it is.
wine cmd /c "$(winepath -w "$setup") /S /D=$chosen_w"
[ -f "$chosen/runbolt.exe" ] || fail "nothing was installed into $chosen_w"
expect_entry InstallLocation "REG_SZ $chosen_w"
wine "$chosen/uninstall.exe" /S
wait_until_removed "$chosen"
[ ! -e "$chosen" ] || fail "the uninstall left $chosen_w"
[ "$(plw_export)" = "$groups_before" ] || fail "the groups under $plw changed"
step "passed"
