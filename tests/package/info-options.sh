#!/usr/bin/env bash
# runbolt --help and --version answer on standard output and end with status 0 without a display: were a window
# opened, Qt could reach no X server here and would abort. Any other argument still starts the program.
# usage: info-options.sh RUNBOLT VERSION
set -euo pipefail
source "$(dirname "$0")/check.sh"
runbolt=$1 version=$2

no_display() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

while IFS='|' read -r arguments expected; do
    output=$(no_display "$runbolt" $arguments 2>"$scratch/errors") || fail "runbolt $arguments ended with status $?"
    [ ! -s "$scratch/errors" ] || fail "runbolt $arguments wrote to standard error: $(cat "$scratch/errors")"
    [[ $output == $expected ]] || fail "runbolt $arguments printed: $output"
done <<EOF_CASES
--version|runbolt $version
-v|runbolt $version
--help|Usage: *runbolt*--help*--version*
-h|Usage: *runbolt*
somefile --help|Usage: *runbolt*
-platform xcb --version|runbolt $version
-stylesheet none.qss -nograb --version|runbolt $version
EOF_CASES

# Other arguments are no answer: the program starts, and without a display it fails as Qt does.
if no_display "$runbolt" -stylesheet none.qss >/dev/null 2>&1; then
    fail "runbolt -stylesheet ... ended with status 0 instead of starting"
fi
# With a display (offscreen here) it starts on its store and keeps running until closed.
export XDG_CONFIG_HOME=$scratch/config QT_QPA_PLATFORM=offscreen
status=0
timeout 5 "$runbolt" --unknown-option a-file >/dev/null 2>&1 || status=$?
expect_equal "status of runbolt --unknown-option a-file, ended after 5 s" 124 "$status"
echo "runbolt answers --help and --version without a window"
