#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Bash completion of runbolt-groups, sourced into a shell and asked as Bash asks it when Tab is pressed.
# usage: completion.sh COMPLETION_FILE RUNBOLT_GROUPS GROUPS.reg
set -euo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
new_scratch
completion=$1 groups=$2 sample=$3

PATH=$(dirname "$groups"):$PATH
# shellcheck source=data/bash-completion/runbolt-groups
source "$completion"
[ "$(complete -p runbolt-groups)" = "complete -F _runbolt_groups runbolt-groups" ] || fail "runbolt-groups has no completion"

store_file=$scratch/store.db
"$groups" --store "$store_file" import "$sample" >/dev/null
# The default store, for a command line without --store.
export XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_CONFIG_HOME/PLW"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\PLW\\Only Mine]\r\n"Nos"="0"\r\n' >"$scratch/mine.reg"
"$groups" import "$scratch/mine.reg" >/dev/null
touch "$scratch/groups.reg" "$scratch/groups-old.reg"
# Names a shell would misread: ones that look like options, one holding a tab, which list prints as \x09, and one
# holding direction controls and an ESC at its end, which it prints as \u2069\u202e and \x1b. (A new name cannot hold
# a line break: no export could carry it.)
odd=$scratch/odd.db
evil=$'Evil\u2069\u202e\e'
for name in -n --help $'tab\tin' "$evil"; do
    "$groups" --store "$odd" create -- "$name" /bin/a /bin/b >/dev/null
done

# completes EXPECTED WORD...: the words of the command line, the last one the word being completed; EXPECTED is
# what is offered, "|" between them.
completes() {
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _runbolt_groups
    # Bash sorts what it offers, so the order here does not matter.
    local got want
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd'|')
    want=$(tr '|' '\n' <<<"$expected" | LC_ALL=C sort | paste -sd'|')
    expect_equal "completing '$*'" "$want" "$got"
}

while IFS=';' read -r expected line; do
    [ -n "$line" ] || continue
    words=()
    eval "words=($line)"
    completes "$expected" "${words[@]}"
done <<EOF_CASES
list|show|create|add|remove|set|rename|delete|export|import;runbolt-groups ''
show|set;runbolt-groups s
show;runbolt-groups sh
Games|graphics;runbolt-groups --store $store_file add g
Games|graphics;runbolt-groups --store $store_file remove G
Games|graphics;runbolt-groups --store $store_file set g
$scratch/groups-old.reg|$scratch/groups.reg;runbolt-groups --store $store_file add Games $scratch/groups
$scratch/groups-old.reg|$scratch/groups.reg;runbolt-groups --store $store_file set Games /bin/sh $scratch/groups
;runbolt-groups --store $store_file remove Games ''
--store|--help|--version;runbolt-groups --
--version;runbolt-groups --v
Games|graphics|My\ Tools|Zoe\'s\ \(work\);runbolt-groups --store $store_file show ''
Games|graphics;runbolt-groups --store $store_file show g
My\ Tools;runbolt-groups show --store $store_file my
Zoe\'s\ \(work\);runbolt-groups --store $store_file show "Zoe\\'"
Games|graphics;runbolt-groups --store = $store_file show G
Only\ Mine;runbolt-groups show ''
;runbolt-groups --store $store_file show Games ''
Games|graphics;runbolt-groups --store $store_file rename g
;runbolt-groups --store $store_file rename Games ''
Games|graphics;runbolt-groups --store $store_file delete Games g
;runbolt-groups --store $store_file create ''
$scratch/groups-old.reg|$scratch/groups.reg;runbolt-groups create Tools $scratch/groups
-- -n|-- --help;runbolt-groups --store $odd show -
-- --help;runbolt-groups --store $odd delete --h
-n|--help;runbolt-groups --store $odd show -- -
$'tab\tin';runbolt-groups --store $odd show TA
$'tab\tin';runbolt-groups --store $odd rename -- t
--regedit4;runbolt-groups export --
--replace;runbolt-groups --store $store_file import --
$scratch/groups-old.reg|$scratch/groups.reg;runbolt-groups import --replace $scratch/gro
$scratch/groups-old.reg|$scratch/groups.reg;runbolt-groups export $scratch/groups
;runbolt-groups export $scratch/groups.reg ''
$scratch/store.db;runbolt-groups --store $scratch/st
;runbolt-groups --store $scratch/nothing-here.db show ''
EOF_CASES
# The name with direction controls is offered as it is stored, whatever the locale reads \u as.
for locale in C.UTF-8 C; do
    LC_ALL=$locale completes "$(LC_ALL=$locale printf '%q' "$evil")" runbolt-groups --store "$odd" show Ev
done
# Without a store of the user's own, Tab offers no group and makes no store.
export XDG_CONFIG_HOME=$scratch/empty-config
completes "" runbolt-groups show ''
[ ! -e "$XDG_CONFIG_HOME" ] || fail "completing a group name made $(find "$XDG_CONFIG_HOME")"
echo "every completion case passed"
