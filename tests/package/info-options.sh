#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# runbolt --help and --version answer on standard output and end with status 0 without a display: were a window
# opened, Qt could reach no X server here and would abort. --store FILE starts the program on that store; Qt's own
# options start it as they always do; anything else is refused with status 2 before a window opens.
# usage: info-options.sh RUNBOLT VERSION
set -euo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
new_scratch
runbolt=$1 version=$2

no_display() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

# Each case's arguments are split at spaces, and its expected output is a pattern.
while IFS='|' read -r line expected; do
    read -ra arguments <<<"$line"
    output=$(no_display "$runbolt" "${arguments[@]}" 2>"$scratch/errors") || fail "runbolt $line ended with status $?"
    [ ! -s "$scratch/errors" ] || fail "runbolt $line wrote to standard error: $(cat "$scratch/errors")"
    # shellcheck disable=SC2053 # a pattern
    [[ $output == $expected ]] || fail "runbolt $line printed: $output"
done <<EOF_CASES
--version|runbolt $version
-v|runbolt $version
--help|Usage: *runbolt*--help*--version*
--help|*runbolt-groups lists, shows, creates, renames and deletes them, adds, removes and sets their*
-h|Usage: *runbolt*
somefile --help|Usage: *runbolt*
-platform xcb --version|runbolt $version
-stylesheet none.qss -nograb --version|runbolt $version
--store some.db --version|runbolt $version
EOF_CASES

# Other arguments are no answer: the program starts, and without a display it fails as Qt does.
if no_display "$runbolt" -stylesheet none.qss >/dev/null 2>&1; then
    fail "runbolt -stylesheet ... ended with status 0 instead of starting"
fi
export XDG_CONFIG_HOME=$scratch/config QT_QPA_PLATFORM=offscreen
own_store=$XDG_CONFIG_HOME/PLW/registry.db

# A misuse is refused on standard error with status 2, before any store is opened or made.
while IFS='|' read -r line expected; do
    read -ra arguments <<<"$line"
    status=0
    timeout 5 "$runbolt" "${arguments[@]}" >"$scratch/output" 2>"$scratch/errors" || status=$?
    expect_equal "status of runbolt $line" 2 "$status"
    [ ! -s "$scratch/output" ] || fail "runbolt $line wrote to standard output: $(cat "$scratch/output")"
    errors=$(grep -v '^QStandardPaths:' "$scratch/errors" || true)
    # shellcheck disable=SC2053 # a pattern
    [[ $errors == $expected ]] || fail "runbolt $line said on standard error: $errors"
    [ ! -e "$own_store" ] || fail "runbolt $line made the user's store"
done <<EOF_MISUSES
--unknown-option|runbolt: Unknown option '--unknown-option'.*Try 'runbolt --help'*
-style fusion --bogus=1|runbolt: Unknown option '--bogus'.*
-x|runbolt: Unknown option '-x'.*
a-file|runbolt: Unexpected argument 'a-file'*
--store|runbolt: Missing value after '--store'.*
--store=|runbolt: --store needs the name of a store file.*
EOF_MISUSES

# --store FILE (or --store=FILE) opens that file, made new here, and leaves the user's own store alone; the program
# then keeps running until closed.
for form in separate joined; do
    other=$scratch/$form/groups.db
    mkdir -p "$scratch/$form"
    if [ $form = separate ]; then arguments=(--store "$other"); else arguments=("--store=$other"); fi
    status=0
    timeout 5 "$runbolt" -style fusion "${arguments[@]}" >/dev/null 2>&1 || status=$?
    expect_equal "status of runbolt ${arguments[*]}, ended after 5 s" 124 "$status"
    [ -s "$other" ] || fail "runbolt ${arguments[*]} did not open $other"
    [ ! -e "$own_store" ] || fail "runbolt ${arguments[*]} opened the user's own store too"
done

# Without options it starts on the user's own store.
status=0
timeout 5 "$runbolt" >/dev/null 2>&1 || status=$?
expect_equal "status of runbolt, ended after 5 s" 124 "$status"
[ -s "$own_store" ] || fail "runbolt did not open the user's own store at $own_store"
echo "runbolt answers --help and --version without a window, opens the store --store names, refuses the rest"
