#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real runbolt.exe under Wine with the user's language German (LANG=de_DE.UTF-8), driven by xdotool: the Groups
# window, its first message, the Create Group window and the help speak German, from the translations built into the
# program and the help document beside it; with LANG=C the same window speaks English. A screenshot of each goes to
# SHOTS_DIR (when set) to be looked at.
# Run by ctest in the Windows build through scripts/with-wine.sh --display, which sets up the prefix and the screen.
# Usage: language.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
shots=${SHOTS_DIR:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/runbolt-language.XXXXXX")
runbolt_pid=""
trap '[ -z "$runbolt_pid" ] || kill "$runbolt_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

script_name=language
# shellcheck source=tests/desktop/driving.sh
source "$(dirname "$0")/../desktop/driving.sh"

clipboard() {
    python3 -c 'import tkinter; root = tkinter.Tk(); root.withdraw(); print(root.clipboard_get(), end="")' 2>/dev/null
}

# Starts runbolt.exe in the language the environment names, over the empty registry of this prefix.
start() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" wine "$bin/runbolt.exe" >"$work/runbolt.log" 2>&1 &
    runbolt_pid=$!
}
stop() {
    kill "$runbolt_pid" 2>/dev/null || true
    wait "$runbolt_pid" 2>/dev/null || true
    runbolt_pid=""
}

step "German: the first message over an empty registry"
start de_DE.UTF-8
box=$(window Information)
sleep 1
if python3 -c 'import tkinter' 2>/dev/null; then
    keys "$box" ctrl+c
    copied=$(clipboard | tr -d '\r')
    [ "$copied" = "Es sind keine Gruppen vorhanden!" ] || fail "the first message is: $copied"
else
    step "the box's text is not read: Python's tkinter is missing (scripts/install-deps.sh windows)"
fi
answer Information de-no-groups

step "German: the Groups and Create Group windows, and the help"
groups=$(window "RBT............Gruppen")
shot de-groups
keys "$groups" alt+n
create=$(window "RBT............Gruppe anlegen")
shot de-create
keys "$create" Escape
gone "RBT............Gruppe anlegen"
# Back in the Groups window from another of Runbolt's windows: the list is read again, and said empty again.
answer Information de-no-groups-again
keys "$groups" F1
help=$(window "Runbolt-Hilfe")
shot de-help
keys "$help" Escape
stop

step "English under LANG=C"
start C
answer Information en-no-groups
window "RBT............Groups" >/dev/null
stop
step "passed"
