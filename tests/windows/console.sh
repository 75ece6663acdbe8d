#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# runbolt-groups.exe under Wine prints names beyond any code page as they are: to a console (Wine's, on a terminal
# of its own made by script(1)) and to a file or a pipe, where the text is UTF-8. A group of many entries makes the
# output long enough to be written in several pieces, so that a character falling between two of them is seen.
# Wine's console keeps one UTF-16 unit a cell and shows a character beyond the BMP (an emoji) as two U+FFFD, so the
# console is checked with the names within it; the file gets the emoji too.
# Run by ctest in the Windows build through scripts/with-wine.sh. Usage: console.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/runbolt-console.XXXXXX")
trap 'rm -rf "$work"' EXIT
script_name=console
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
groups() { wine "$bin/runbolt-groups.exe" "$@"; }

names=("Ölfilter" "Ελληνικά" "日本語のツール" "Tool")
for name in "${names[@]}" "😀 Spiele"; do
    groups create "$name" 'c:\a.exe' 'c:\b.exe' >/dev/null
done
many=()
for i in $(seq 1 800); do
    many+=("c:\\Ünïcödé\\Ωμέγα ✓ $i.exe")
done
groups create "Viele Einträge" "${many[@]}" >/dev/null
groups list | tr -d '\r' >"$work/names.txt"

# What the console shows, without the terminal's line ends and the escape sequences Wine's console writes.
on_console() {
    script -qfec "wine $(printf '%q ' "$bin/runbolt-groups.exe" "$@")" /dev/null </dev/null |
        sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\x1b\][^\x07]*\x07//g' | tr -d '\r'
}

echo "console: redirected to a file, the names are UTF-8"
for name in "${names[@]}" "😀 Spiele"; do
    grep -qxF "$name" "$work/names.txt" || fail "the list written to a file lacks \"$name\":
$(cat "$work/names.txt")"
done
groups show "Viele Einträge" | tr -d '\r' >"$work/many.txt"
printf '%s\n' "${many[@]}" | cmp - "$work/many.txt" || fail "show written to a file is not the group's entries"

echo "console: on a console, the same names"
on_console list >"$work/console-names.txt"
for name in "${names[@]}"; do
    grep -qxF "$name" "$work/console-names.txt" || fail "the console shows for the list:
$(cat -A "$work/console-names.txt" | head -20)
and not \"$name\""
done
on_console show "Viele Einträge" | grep -v '^$' >"$work/console-many.txt" || true
printf '%s\n' "${many[@]}" | cmp - "$work/console-many.txt" ||
    fail "show on a console is not the group's entries: $(diff <(printf '%s\n' "${many[@]}") "$work/console-many.txt" | head -5)"
echo "console: a direction control in a name prints as its escape"
evil=$(printf 'Evil\342\201\251\342\200\256')
groups create "$evil" 'c:\a.exe' 'c:\b.exe' >/dev/null
groups list | tr -d '\r' | grep -qxF 'Evil\u2069\u202e' || fail "list prints the PDI and the override raw:
$(groups list | cat -A)"
echo "console: passed"
