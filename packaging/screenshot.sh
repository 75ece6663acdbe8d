#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Groups window as a user sees it, for the AppStream screenshot: Runbolt over a store of sample groups, the
# second group clicked, on a virtual X display; the window alone is written to OUT.
# usage: screenshot.sh RUNBOLT RUNBOLT_GROUPS GROUPS.reg OUT.png
set -euo pipefail
runbolt=$1 groups=$2 sample=$3 out=$4
title='RBT............Groups'

home=$(mktemp -d)
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$home"' EXIT
# Run inside one X server started for this picture alone.
# shellcheck source=scripts/private-xvfb.sh
source "$(dirname "$0")/../scripts/private-xvfb.sh"
start_private_xvfb "$home"
# The program's own store is the one it opens, so it is made in a home of its own; the user's is never touched.
export XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime HOME=$home
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/PLW"
"$groups" --store "$XDG_CONFIG_HOME/PLW/registry.db" import "$sample" >/dev/null


export QT_QPA_PLATFORM=xcb
"$runbolt" &
program=$!
trap 'kill "$program" 2>/dev/null; wait "$program" 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true
      rm -rf "$home"' EXIT

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name --onlyvisible "^${title//./\\.}\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$program" || { echo "screenshot: runbolt ended before its window appeared" >&2; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: the window '$title' did not appear" >&2; exit 1; }

# A click on the second row of the group list (it sits at a fixed place in the window) lists that group's programs.
xdotool mousemove --sync --window "$window" 60 97 click 1
sleep 1
import -window "$window" "$out"
