#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader reads of Runbolt, over the desktop's own accessibility bus (AT-SPI) as Orca reads it: the
# program runs under Xvfb on a bus of its own, and screen_reader.py walks and presses what it offers there.
# usage: screen-reader.sh RUNBOLT
set -euo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
new_scratch
runbolt=$1

launcher=/usr/libexec/at-spi-bus-launcher
for needed in "$launcher" /usr/bin/dbus-run-session /usr/bin/Xvfb; do
    [ -x "$needed" ] || { echo "SKIP: $needed is not installed (scripts/install-deps.sh)"; exit 77; }
done
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null ||
    { echo "SKIP: python3-gi is not installed (scripts/install-deps.sh)"; exit 77; }

# The Create Group window starts in the folder the program was started in: the drive holding it is the one chosen.
start=$scratch/start
mkdir -p "$start"
drive=$(findmnt -n -o TARGET -T "$start")

export XDG_CONFIG_HOME=$scratch/config
cat >"$scratch/session.sh" <<EOF_SESSION
set -euo pipefail
source "$(realpath "$(dirname "$0")/../../scripts/private-xvfb.sh")"
start_private_xvfb "$scratch"
trap 'kill \$xvfb_pid 2>/dev/null || true' EXIT
"$launcher" --launch-immediately &
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$runbolt" >"$scratch/runbolt.log" 2>&1 &
runbolt=\$!
status=0
/usr/bin/python3 "$(dirname "$(realpath "$0")")/screen_reader.py" "$drive" || status=\$?
kill \$runbolt 2>/dev/null || true
exit \$status
EOF_SESSION
cd "$start"
status=0
timeout 120 dbus-run-session -- bash "$scratch/session.sh" || status=$?
[ "$status" -eq 0 ] || fail "the screen reader's walk failed (status $status); runbolt said: $(cat "$scratch/runbolt.log")"
echo "a screen reader meets each message once and hears the chosen drive"
