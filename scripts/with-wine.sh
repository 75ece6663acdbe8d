#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows program under Wine in a fresh private prefix, headless, and removes the prefix after.
# Usage: scripts/with-wine.sh [--display] PROGRAM.exe [ARGS...]   or   [--display] SCRIPT.sh [ARGS...]
# A script runs under bash with the prefix set up, so that it can run several programs in it (wine, regedit).
# --display gives the run a private Xvfb screen (1280x1024) for windows; without it there is no display at all.
# Exits with the program's status.
set -euo pipefail

display=false
if [ "${1:-}" = --display ]; then
    display=true
    shift
fi
if [ $# -lt 1 ]; then
    echo "usage: $0 [--display] PROGRAM.exe|SCRIPT.sh [ARGS...]" >&2
    exit 2
fi
command -v wine >/dev/null || { echo "with-wine: wine is not installed (scripts/install-deps.sh windows)" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/runbolt-wine.XXXXXX")
mkdir -p "$scratch/tmp" "$scratch/home"

export WINEPREFIX="$scratch/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko installers, no menu entries or file associations written outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The server's socket and the user folders follow these, so they stay inside the scratch folder too.
export TMPDIR="$scratch/tmp"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CACHE_HOME="$scratch/home/.cache"
# The ANSI code page follows the locale: C.UTF-8 gives Windows-1252, the code page of Runbolt's own texts.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

# The processes of this prefix only: Wine's services carry WINEPREFIX in their environment.
# shellcheck disable=SC2317 # called by cleanup, which the EXIT trap runs
prefix_pids() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != "$$" ] || continue
        if grep -qzxF "WINEPREFIX=$WINEPREFIX" "$environ" 2>/dev/null; then
            echo "$pid"
        fi
    done
}

xvfb_pid=""
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    # The server ends a few seconds after its last client; a hung one is stopped, then anything still left.
    timeout 60 wineserver -w 2>/dev/null || wineserver -k 2>/dev/null || true
    local pids
    pids=$(prefix_pids)
    if [ -n "$pids" ]; then
        # shellcheck disable=SC2086
        kill $pids 2>/dev/null || true
        sleep 1
        pids=$(prefix_pids)
        # shellcheck disable=SC2086
        [ -z "$pids" ] || kill -9 $pids 2>/dev/null || true
    fi
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

if $display; then
    # shellcheck source=scripts/private-xvfb.sh
    source "$(dirname "$0")/private-xvfb.sh"
    start_private_xvfb "$scratch" || exit 1
fi

# Boot the prefix first, so its start-up output stays apart from the program's.
# wineboot can return while the prefix's own set-up still runs; on a loaded machine a program started then fails
# ("ShellExecuteEx failed: Internal error"), so the prefix is let settle until its server ends.
{ timeout 300 wine wineboot --init && timeout 120 wineserver -w; } </dev/null >/dev/null 2>&1 || {
    echo "with-wine: the Wine prefix did not start" >&2
    exit 1
}

status=0
if [[ "$1" == *.sh ]]; then
    timeout "${WINE_RUN_TIMEOUT:-1200}" bash "$@" </dev/null || status=$?
else
    timeout "${WINE_RUN_TIMEOUT:-1200}" wine "$@" </dev/null || status=$?
fi
exit "$status"
