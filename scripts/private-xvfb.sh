#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: start_private_xvfb DIR starts an Xvfb screen of this run's own and exports DISPLAY. Xvfb picks a free
# display itself and writes its number once it accepts connections, so runs at once never race for one (as
# xvfb-run -a does). The server's process id is left in xvfb_pid, for the caller's clean-up.
start_private_xvfb() {
    local dir=$1
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/install-deps.sh)" >&2; return 2; }
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # the caller's, for its clean-up
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    [ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    DISPLAY=":$(head -n 1 "$dir/display")"
    export DISPLAY
}
