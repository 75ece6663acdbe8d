#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows package tells its user speaks of Windows: the help documents in the zip (English, German and
# French, with Qt's own German and French beside them), runbolt.exe --help and
# runbolt-groups.exe /? name the registry key, a backup to Documents and regedit, and none of Linux's store file,
# its folders or --store. Run by ctest in the Windows build through scripts/with-wine.sh.
# Usage: help-text.sh BUILD_DIR   (the cross build, with its package folder BUILD_DIR/Runbolt-<version>-win64)
set -euo pipefail
package=$(cd "$(find "$1" -maxdepth 1 -type d -name 'Runbolt-*-win64' | head -n 1)" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/runbolt-help.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "help-text: FAILED: $*" >&2
    failed=1
}

# check NAME FILE OWN... -- FOREIGN...: FILE says every OWN text and none of the FOREIGN ones.
check() {
    local name=$1 file=$2 word own=true
    shift 2
    for word in "$@"; do
        if [ "$word" = -- ]; then
            own=false
        elif $own; then
            grep -qF -- "$word" "$file" || fail "$name never says \"$word\""
        elif grep -qF -- "$word" "$file"; then
            fail "$name speaks of \"$word\": $(grep -F -- "$word" "$file" | head -n 1)"
        fi
    done
}

# shellcheck disable=SC2088 # the text "~/", as a Linux help would write it
linux=(XDG_CONFIG_HOME registry.db '~/' .config --store /usr/ share/runbolt SQLite terminal)

# The document as a reader meets it: the word joiners that keep paths whole taken out.
# The document as a reader meets it, in each language: the word joiners that keep paths whole taken out.
for document in rbt95.html rbt95_de.html rbt95_fr.html; do
    [ -f "$package/$document" ] || { fail "the zip has no $document"; continue; }
    sed 's/&#8288;//g' "$package/$document" >"$work/help.html"
    check "the zip's $document" "$work/help.html" 'HKEY_CURRENT_USER\Software\PLW' '%USERPROFILE%\Documents' regedit \
        'runbolt-groups.exe /?' -- "${linux[@]}"
done
# Qt's own buttons and dialogs in the program's languages come beside it.
for catalogue in qtbase_de.qm qtbase_fr.qm; do
    [ -s "$package/$catalogue" ] || fail "the zip has no $catalogue"
done

wine "$package/runbolt-groups.exe" '/?' 2>&1 | tr -d '\r' >"$work/slash.txt" || fail "runbolt-groups.exe /? failed"
wine "$package/runbolt-groups.exe" --help 2>&1 | tr -d '\r' >"$work/help.txt" || fail "runbolt-groups.exe --help failed"
cmp -s "$work/slash.txt" "$work/help.txt" || fail "runbolt-groups.exe /? and --help differ"
check "runbolt-groups.exe /?" "$work/slash.txt" 'HKEY_CURRENT_USER\Software\PLW' '%USERPROFILE%\Documents' regedit \
    -- "${linux[@]}"

wine "$package/runbolt.exe" --help 2>&1 | tr -d '\r' >"$work/runbolt.txt" || fail "runbolt.exe --help failed"
check "runbolt.exe --help" "$work/runbolt.txt" 'HKEY_CURRENT_USER\Software\PLW' --help \
    'creates, renames and deletes them, adds, removes and' -- "${linux[@]}"

[ "$failed" = 0 ] && echo "help-text: the package speaks of Windows"
exit "$failed"
