#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real runbolt.exe under Wine, driven by xdotool, checked through Wine's own regedit: groups that regedit wrote
# are listed and shown; a group made in the Create Group window by picking two files, a rename and a delete reach
# the registry; runbolt-groups.exe's export, value names holding line breaks included, re-imports into regedit and
# into itself byte for byte; an import of millions of lines, and a line too long refused by its number. A screenshot
# of each window goes to SHOTS_DIR (when set) to be looked at.
# Run by ctest in the Windows build (tests/windows/CMakeLists.txt) through scripts/with-wine.sh --display, which sets
# up the prefix and the screen.
# Usage: end-to-end.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
shots=${SHOTS_DIR:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/runbolt-e2e.XXXXXX")
key='HKEY_CURRENT_USER\Software\PLW'
runbolt_pid=""
trap '[ -z "$runbolt_pid" ] || kill "$runbolt_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

script_name=end-to-end
# shellcheck source=tests/desktop/driving.sh
source "$(dirname "$0")/../desktop/driving.sh"

# The registry key as regedit exports it, as UTF-8 text without the header, for comparing.
exported_text() {
    rm -f "$work/now.reg"
    wine regedit /E "$(winepath -w "$work/now.reg")" "$key" >/dev/null 2>&1 || true
    [ -f "$work/now.reg" ] || return 0
    iconv -f UTF-16LE -t UTF-8 "$work/now.reg" | tr -d '\r' | sed '1s/^\xEF\xBB\xBF//'
}

# What the X clipboard holds, where Wine puts what a Windows program copied.
clipboard() {
    python3 -c 'import tkinter; root = tkinter.Tk(); root.withdraw(); print(root.clipboard_get(), end="")' 2>/dev/null
}

step "a wrong command line is said in the Error box, before the registry is opened, and ends with status 2"
newline=$'\n'
# Each case: the arguments, the box's message (\n for its line break) and the exit status.
while IFS='|' read -r arguments said status; do
    said=${said//\\n/$newline}
    # shellcheck disable=SC2086
    wine "$bin/runbolt.exe" $arguments >"$work/misuse.log" 2>&1 &
    runbolt_pid=$!
    box=$(window Error)
    sleep 1
    # Ctrl+C copies the box's message, as a person would to report it; read where Wine puts it, on X's clipboard.
    if python3 -c 'import tkinter' 2>/dev/null; then
        keys "$box" ctrl+c
        copied=$(clipboard | tr -d '\r')
        [ "$copied" = "$said" ] || fail "runbolt.exe $arguments said: $copied"
    else
        step "the box's text is not read: Python's tkinter is missing (scripts/install-deps.sh windows)"
    fi
    answer Error "misuse-${arguments//[^a-z]/}"
    for _ in $(seq 50); do
        kill -0 "$runbolt_pid" 2>/dev/null || break
        sleep 0.2
    done
    ! kill -0 "$runbolt_pid" 2>/dev/null || fail "runbolt.exe $arguments still runs after its box was answered"
    ended=0
    wait "$runbolt_pid" || ended=$?
    runbolt_pid=""
    [ "$ended" = "$status" ] || fail "runbolt.exe $arguments ended with status $ended, not $status"
done <<EOF_MISUSES
--bogus|Unknown option '--bogus'.\nStart Runbolt without it: on Windows it takes no files and no options of its own.|2
a-file.txt|Unexpected argument 'a-file.txt': Runbolt opens no files.\nStart Runbolt without it: on Windows it takes no files and no options of its own.|2
--store x.db|cannot open x.db: on Windows the groups are in the registry, and --store is not available.|1
EOF_MISUSES
! wine reg query 'HKCU\Software\PLW' >/dev/null 2>&1 || fail "a wrong command line opened the registry key"

step "regedit /S writes two groups"
printf 'REGEDIT4\r\n\r\n[%s\\Games]\r\n"1"="c:\\\\games\\\\chess.exe"\r\n"2"="c:\\\\games\\\\doom.exe"\r\n"Nos"="2"\r\n\r\n[%s\\Tools]\r\n"1"="c:\\\\tools\\\\edit.com"\r\n"Nos"="1"\r\n' \
    "$key" "$key" >"$work/seed.reg"
wine regedit /S "$(winepath -w "$work/seed.reg")"
exported_text | grep -qx '\[HKEY_CURRENT_USER\\Software\\PLW\\Games\]' || fail "regedit did not write the groups"

# The Create Group window lists the folder the program started in: two programs to pick there.
mkdir -p "$work/apps"
for name in alpha.exe beta.exe; do
    printf 'MZ' >"$work/apps/$name"
done
step "runbolt.exe starts"
(cd "$work/apps" && exec wine "$bin/runbolt.exe") >"$work/runbolt.log" 2>&1 &
runbolt_pid=$!
groups=$(window "RBT............Groups")
sleep 2
shot groups
# The window's client area is 311 x 336 below its menu bar; the lists' rows are counted from their tops.
read -r width height < <(xdotool getwindowgeometry --shell "$groups" | awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2} END {print ""}')
menu=$((height - 336))
{ [ "$menu" -ge 0 ] && [ "$menu" -lt 60 ]; } || fail "the Groups window is ${width}x${height}, not 311 wide over 336 tall"
neutral[$groups]="150 $((menu + 25))"
row_y() { echo $((menu + 58 + 8 + $1 * ${ROW_HEIGHT:-15})); }

step "the groups are listed and shown: Games clicked shows its programs"
# The programs list's area, 131 x 169 at 154,58: blank until a group is clicked, its lines dark on white after.
programs_ink() {
    import -window "$groups" -crop "120x160+$((154 + 5))+$((menu + 58 + 4))" +repage "$work/programs.png" 2>/dev/null
    convert "$work/programs.png" -colorspace Gray -format '%[fx:mean<0.995?1:0]' info:
}
[ "$(programs_ink)" = 0 ] || fail "programs are shown before any group is clicked"
click "$groups" 60 "$(row_y 0)"
shot groups-games-clicked
[ "$(programs_ink)" = 1 ] || fail "clicking the first group showed no programs"

step "Add Group: two files picked in the Create Group window and saved as Picked"
click "$groups" 62 $((menu + 272))
create=$(window "RBT............Create Group")
neutral[$create]="160 20"
sleep 1
shot create-group
click "$create" 60 $((244 + 9))
click "$create" 60 $((244 + 9 + ${ROW_HEIGHT:-15}))
shot create-group-picked
click "$create" 240 $((215 + 17 + 10))
type_text "$create" Picked
click "$create" $((171 + 25 + 54)) $((215 + 56 + 10))
answer Confirm create-group-confirm
answer Runbolt create-group-saved
folder=$(winepath -w "$work/apps" | tr '[:upper:]' '[:lower:]')
expected=$(printf '[%s\\Picked]\n"1"="%s\\\\alpha.exe"\n"2"="%s\\\\beta.exe"\n"Nos"="2"\n' "$key" \
    "${folder//\\/\\\\}" "${folder//\\/\\\\}")
exported_text | grep -A3 -x '\[HKEY_CURRENT_USER\\Software\\PLW\\Picked\]' >"$work/picked.txt" || true
[ "$(cat "$work/picked.txt")" = "$expected" ] || fail "the registry holds for Picked:
$(cat "$work/picked.txt")
and not:
$expected"
click "$create" $((197 + 54)) $((314 + 10))
gone "RBT............Create Group"

step "Rename Group: the third group, Tools, becomes Utilities"
sleep 1
shot groups-after-save
click "$groups" 60 "$(row_y 2)"
click "$groups" $((198 + 41)) $((menu + 272))
rename=$(window "Rename Group")
neutral[$rename]="20 10"
# The dialog's text box runs across it, under the prompt, holding the old name; the first click only makes the
# dialog active.
sleep 1
click "$rename" 160 38
keys "$rename" ctrl+a
type_text "$rename" Utilities
shot rename-group
keys "$rename" Return
answer Confirm rename-confirm
sleep 1
xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 && answer Information rename-done
exported_text >"$work/after-rename.txt"
{ grep -qx '\[HKEY_CURRENT_USER\\Software\\PLW\\Utilities\]' "$work/after-rename.txt" &&
    grep -A1 -x '\[HKEY_CURRENT_USER\\Software\\PLW\\Utilities\]' "$work/after-rename.txt" |
    grep -qxF '"1"="c:\\tools\\edit.com"'; } || fail "the rename did not reach the registry"
! grep -qx '\[HKEY_CURRENT_USER\\Software\\PLW\\Tools\]' "$work/after-rename.txt" || fail "Tools is still there"

step "Delete Group: the first group, Games"
click "$groups" 60 "$(row_y 0)"
click "$groups" $((111 + 37)) $((menu + 272))
answer Confirm delete-confirm
answer Information delete-done
exported_text >"$work/after-delete.txt"
! grep -q '^\[HKEY_CURRENT_USER\\Software\\PLW\\Games\]' "$work/after-delete.txt" || fail "Games is still there"
grep -qx '\[HKEY_CURRENT_USER\\Software\\PLW\\Picked\]' "$work/after-delete.txt" || fail "Picked went too"
sleep 1
shot groups-after-delete

step "runbolt-groups.exe export re-imports into regedit byte for byte"
# Value names holding line breaks, which regedit writes as \n and \r and reads back.
printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s\\Notes]\r\n"a\\nb"="x"\r\n"c\\r\\nd"=dword:00000001\r\n' "$key" |
    iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$work/notes.reg"
wine regedit /S "$(winepath -w "$work/notes.reg")"
exported_text | grep -qxF '"a\nb"="x"' || fail "regedit did not write the value name with a line break"
wine "$bin/runbolt-groups.exe" export "$(winepath -w "$work/export.reg")" | tr -d '\r'
wine regedit /E "$(winepath -w "$work/regedit.reg")" "$key"
cmp "$work/export.reg" "$work/regedit.reg" || fail "the export differs from regedit's own export of the key"
wine regedit /D "$key" 2>/dev/null || wine reg delete "$key" /f >/dev/null
[ -z "$(exported_text)" ] || fail "the key was not deleted before the re-import"
wine regedit /S "$(winepath -w "$work/export.reg")"
wine regedit /E "$(winepath -w "$work/reimported.reg")" "$key"
cmp "$work/export.reg" "$work/reimported.reg" || fail "regedit's export after the re-import differs"
wine regedit /D "$key" 2>/dev/null || wine reg delete "$key" /f >/dev/null
wine "$bin/runbolt-groups.exe" import "$(winepath -w "$work/export.reg")" | tr -d '\r'
wine regedit /E "$(winepath -w "$work/own-import.reg")" "$key"
cmp "$work/export.reg" "$work/own-import.reg" || fail "runbolt-groups.exe's import of its own export differs"

step "runbolt-groups.exe import takes a file of 5,000,000 CRLF-ended lines, and refuses a line too long by its number"
lines=5000000
{
    printf 'REGEDIT4\r\n[%s\\Lines]\r\n"Nos"="0"\r\n' "$key"
    awk -v n=$((lines - 3)) 'BEGIN { for (i = 0; i < n; i++) printf "\r\n" }'
} >"$work/many.reg"
imported=$(wine "$bin/runbolt-groups.exe" import --replace "$(winepath -w "$work/many.reg")" | tr -d '\r')
[[ $imported == "Imported 1 group"* ]] || fail "the file of $lines lines was not imported: $imported"
{
    printf 'REGEDIT4\r\n\r\n;'
    head -c 10000000 /dev/zero | tr '\0' 'c'
    printf '\r\n'
} >"$work/long.reg"
! wine "$bin/runbolt-groups.exe" import --replace "$(winepath -w "$work/long.reg")" 2>"$work/long.err" >/dev/null ||
    fail "the file with a line too long was imported"
grep -q "line 3: the line is longer than 10000000 characters" "$work/long.err" ||
    fail "the line too long was refused otherwise: $(tr -d '\r' <"$work/long.err")"

kill "$runbolt_pid" 2>/dev/null || true
runbolt_pid=""
step "passed"
