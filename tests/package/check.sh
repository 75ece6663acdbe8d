# Shared by the package tests: a failure says what was expected and ends the test.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect_equal WHAT EXPECTED ACTUAL
expect_equal() {
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

# A folder removed when the test ends, whatever the outcome.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
