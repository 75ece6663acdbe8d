#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Runbolt shows one taskbar entry: every other window and every box is owned by the window it belongs to,
# read with xprop for the Create Group window, the Order form, the About box, the text entry, message boxes and the
# error report. An owned window is transient for its owner (WM_TRANSIENT_FOR), which a Linux desktop keeps above it
# and out of its taskbar; under Wine, which puts a Windows owner there, an owned window also says it skips the
# taskbar (_NET_WM_STATE_SKIP_TASKBAR), as Windows leaves it out.
# Usage: owned-windows.sh RUNBOLT RUNBOLT_GROUPS, the two programs; .exe ones are run under Wine (the Windows
# build's ctest runs this through scripts/with-wine.sh --display), Linux ones on an Xvfb screen of their own (Xvfb picks a free
# display, so that tests running at once never share one) over a store of their own.
set -euo pipefail
runbolt=$(realpath "$1")
runbolt_groups=$(realpath "$2")
shots=${SHOTS_DIR:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/runbolt-owned.XXXXXX")
runbolt_pid="" xvfb_pid=""
trap '[ -z "$runbolt_pid" ] || kill "$runbolt_pid" 2>/dev/null || true
      [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

script_name=owned-windows
# shellcheck source=tests/desktop/driving.sh
source "$(dirname "$0")/driving.sh"

if [[ "$runbolt" == *.exe ]]; then
    on_wine=true
    run() { wine "$@"; }
    host_path() { winepath -w "$1"; }
else
    on_wine=false
    run() { "$@"; }
    host_path() { echo "$1"; }
    # The groups in a store of this run's own, and the platform Qt picks on X.
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    # shellcheck source=scripts/private-xvfb.sh
    source "$(dirname "$0")/../../scripts/private-xvfb.sh"
    start_private_xvfb "$work" || fail "no screen to show the windows on"
fi

# The same for the windows a Windows program owns to show one taskbar entry. A Linux desktop gives each of a
# program's windows an entry of its own and keeps only dialogs above their window: there they are owned by none.
owned_window() {
    if $on_wine; then
        owned_by "$@"
    else
        [ -z "$(transient_for "$1")" ] || fail "$3 is transient for another window, as a dialog is"
    fi
}

printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n"1"="c:\\\\games\\\\chess.exe"\r\n"Nos"="1"\r\n' \
    >"$work/seed.reg"
run "$runbolt_groups" import "$(host_path "$work/seed.reg")" >/dev/null

step "Runbolt starts: the Groups window is owned by no other"
(cd "$work" && run "$runbolt") >"$work/runbolt.log" 2>&1 &
runbolt_pid=$!
groups=$(window "RBT............Groups")
sleep 2
[ -z "$(transient_for "$groups")" ] || fail "the Groups window is owned by another window"
! skips_taskbar "$groups" || fail "the Groups window has no taskbar entry"
read -r _ height < <(xdotool getwindowgeometry --shell "$groups" | awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2} END {print ""}')
menu=$((height - 336))
neutral[$groups]="150 $((menu + 25))"

step "the Create Group window and its message box"
click "$groups" 62 $((menu + 272))
create=$(window "RBT............Create Group")
neutral[$create]="160 20"
sleep 1
owned_window "$create" "$groups" "the Create Group window"
# Save with nothing picked: "You cannot have an empty Group !"
click "$create" $((171 + 25 + 54)) $((215 + 56 + 10))
box=$(window Runbolt)
owned_by "$box" "$create" "the Create Group window's message box"
answer Runbolt owned-create-message
click "$create" $((197 + 54)) $((314 + 10))
gone "RBT............Create Group"

step "the Rename Group text entry and the delete confirmation"
click "$groups" 60 $((menu + 58 + 8))
click "$groups" $((198 + 41)) $((menu + 272))
rename=$(window "Rename Group")
sleep 1
shot owned-rename
owned_by "$rename" "$groups" "the Rename Group text entry"
keys "$rename" Escape
gone "Rename Group"
click "$groups" $((111 + 37)) $((menu + 272))
confirm=$(window Confirm)
sleep 1
owned_by "$confirm" "$groups" "the delete confirmation"
keys "$confirm" Escape
gone Confirm

step "the About box"
keys "$groups" alt+h
sleep 0.5
keys "$groups" a
about=$(window About)
sleep 1
shot owned-about
owned_by "$about" "$groups" "the About box"
keys "$about" Return
gone About

step "the Order form, its confirmation and its print dialog"
keys "$groups" alt+o
order=$(window Order)
neutral[$order]="370 395"
sleep 1
owned_window "$order" "$groups" "the Order form"
click "$order" $((219 + 32)) $((406 + 10))
confirm=$(window Confirm)
owned_by "$confirm" "$order" "the Order form's confirmation"
answer Confirm owned-order-confirm
# The print dialog; or, under Wine with no printer, the report that printing cannot start.
print="" report=""
for _ in $(seq 150); do
    print=$(xdotool search --onlyvisible --name '^Print$' 2>/dev/null | tail -n 1 || true)
    report=$(xdotool search --onlyvisible --name '^Runbolt$' 2>/dev/null | tail -n 1 || true)
    [ -z "$print$report" ] || break
    sleep 0.2
done
sleep 1
if [ -n "$print" ]; then
    shot owned-print-dialog
    owned_by "$print" "$order" "the print dialog"
    keys "$print" Escape
    gone Print
elif [ -n "$report" ]; then
    owned_by "$report" "$order" "the Order form's error report"
    answer Runbolt owned-order-report
else
    fail "Print, confirmed, showed neither the print dialog nor a report"
fi

kill "$runbolt_pid" 2>/dev/null || true
runbolt_pid=""
step "passed"
