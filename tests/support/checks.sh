# SPDX-License-Identifier: GPL-3.0-or-later
# What every shell test shares: fail, step and expect_equal, and a scratch folder. A script names itself in its
# messages through script_name (its file name unless it sets one), and may define on_failure, which fail runs
# before it ends the test (a screenshot, say).
# shellcheck shell=bash

script_name=${script_name:-$(basename "$0" .sh)}

# fail MESSAGE...: says what went wrong and ends the test.
fail() {
    echo "$script_name: FAILED: $*" >&2
    if declare -F on_failure >/dev/null; then
        on_failure || true
    fi
    exit 1
}

# step MESSAGE...: what the test does next, for its log.
step() { echo "$script_name: $*"; }

# expect_equal WHAT EXPECTED ACTUAL
expect_equal() {
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

# new_scratch: sets scratch to a new folder, removed when the script ends whatever the outcome.
new_scratch() {
    scratch=$(mktemp -d)
    # shellcheck disable=SC2064 # the folder's name is fixed now
    trap "rm -rf '$scratch'" EXIT
}
