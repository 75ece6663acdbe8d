#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The documents are true: every runbolt-groups example that README.md and the pages of docs/ show runs on a scratch
# store of its page and prints what the page says (the form is in docs/testing.md), the examples of the manual pages
# run and succeed, and every link between the pages leads somewhere.
# usage: examples.sh RUNBOLT_GROUPS SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
new_scratch
groups=$1 source_dir=$2

mkdir "$scratch/bin"
ln -s "$groups" "$scratch/bin/runbolt-groups"
problems=0
problem() {
    echo "FAIL: $*" >&2
    problems=$((problems + 1))
}

# A fresh folder with a store of its own for one page's examples, made the folder all of them run in.
work=""
fresh_work() {
    work=$(mktemp -d "$scratch/page.XXXXXX")
    mkdir "$work/config"
}

# run COMMAND: what the command prints, both streams, and "[exit status N]" last unless N is 0.
run() {
    local status=0
    (cd "$work" && PATH="$scratch/bin:$PATH" HOME="$work" XDG_CONFIG_HOME="$work/config" bash -c "$1" 2>&1) ||
        status=$?
    [ "$status" = 0 ] || echo "[exit status $status]"
}

# check_console PAGE LINE BODY: runs each "$ " line of a console block and compares what it prints with the lines
# under it.
check_console() {
    local page=$1 first=$2 body=$3 command="" expected="" have_command=0 line actual
    check_one() {
        [ "$have_command" = 1 ] || return 0
        actual=$(run "$command")
        expected=${expected%$'\n'}
        if [ "$actual" != "$expected" ]; then
            problem "$page, the example at line $first: \$ $command"$'\n'"$(diff <(echo "$expected") <(echo "$actual") |
                sed 's/^</  the page says: /; s/^>/  it printed:    /' | grep '^  ')"
        fi
    }
    while IFS= read -r line; do
        if [[ $line == '$ '* ]]; then
            check_one
            command=${line#'$ '} expected="" have_command=1
        elif [ "$have_command" = 1 ]; then
            expected+=$line$'\n'
        else
            problem "$page, the example at line $first: output before any \"\$ \" command line: $line"
        fi
    done <<<"$body"
    check_one
}

# check_markdown PAGE [OFFSET]: reads a Markdown page on standard input and checks the fenced blocks in it. A block
# marked markdown, which shows Markdown as it is written, is checked as a page of its own, on the same store.
check_markdown() {
    local page=$1 number=${2:-0} line fence="" indent=0 lang="" body="" start=0 fence_re
    fence_re='^( *)(```+|~~~+)[[:space:]]*([A-Za-z0-9_+-]*)'
    while IFS= read -r line; do
        number=$((number + 1))
        if [ -z "$fence" ]; then
            if [[ $line =~ $fence_re ]]; then
                indent=${#BASH_REMATCH[1]} fence=${BASH_REMATCH[2]} lang=${BASH_REMATCH[3]} body="" start=$number
            fi
            continue
        fi
        # A fence closes on a line of the same character, at least as long, and nothing else.
        if [[ $line =~ ^\ *([\`~]+)[[:space:]]*$ ]] && [ "${BASH_REMATCH[1]:0:1}" = "${fence:0:1}" ] &&
            [ "${#BASH_REMATCH[1]}" -ge "${#fence}" ] && [ -z "${BASH_REMATCH[1]//${fence:0:1}/}" ]; then
            case $lang in
            console) check_console "$page" "$start" "${body%$'\n'}" ;;
            markdown) check_markdown "$page" "$start" <<<"${body%$'\n'}" ;;
            synopsis) ;;
            *)
                if grep -qE '^(\$ )?runbolt-groups( |$)' <<<"$body"; then
                    problem "$page, the block at line $start shows runbolt-groups in a block marked '${lang:-nothing}':" \
                        "an example goes in a console block, so that it is run, a usage form in a synopsis block"
                fi
                ;;
            esac
            fence=""
            continue
        fi
        # The block's lines without the indentation of its fence (a block in a list item).
        local strip=$indent
        while [ "$strip" -gt 0 ] && [ "${line:0:1}" = " " ]; do
            line=${line:1} strip=$((strip - 1))
        done
        body+=$line$'\n'
    done
    [ -z "$fence" ] || problem "$page: the block at line $start is never closed"
}

pages=("$source_dir/README.md")
while IFS= read -r page; do pages+=("$page"); done < <(find "$source_dir/docs" -name '*.md' | sort)
for page in "${pages[@]}"; do
    fresh_work
    check_markdown "${page#"$source_dir"/}" <"$page"
done

# The manual pages' examples, in order, each on a scratch store of its page: every runbolt-groups line between .EX
# and .EE must succeed.
for page in "$source_dir"/docs/man/*.1.in; do
    fresh_work
    while IFS= read -r command; do
        actual=$(run "$command")
        if [[ $actual == *'[exit status '* ]]; then
            problem "${page#"$source_dir"/}: the example \"$command\" fails:"$'\n'"$actual"
        fi
    done < <(sed -n '/^\.EX/,/^\.EE/{/^runbolt\\-groups/{s/\\-/-/g;p}}' "$page")
done

# Every link of a page to a file of the tree leads to one, and to a heading there when it names one (as GitHub makes
# a heading's anchor: lower case, punctuation dropped, spaces as "-").
anchors() {
    sed -n 's/^#\{1,6\} \(.*\)$/\1/p' "$1" | tr '[:upper:]' '[:lower:]' | sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}
for page in "${pages[@]}"; do
    while IFS= read -r target; do
        file=${target%%#*} anchor=""
        [[ $target == *'#'* ]] && anchor=${target#*#}
        [ -n "$file" ] && path=$(dirname "$page")/$file || path=$page
        if [ ! -e "$path" ]; then
            problem "${page#"$source_dir"/} links to $target, which is not there"
        elif [ -n "$anchor" ] && ! anchors "$path" | grep -qxF -- "$anchor"; then
            problem "${page#"$source_dir"/} links to $target, but ${path#"$source_dir"/} has no such heading"
        fi
    done < <(grep -oE '\]\([^)[:space:]]+\)' "$page" | sed 's/^](//; s/)$//' | grep -vE '^[a-z]+:')
done

[ "$problems" = 0 ] || fail "$problems place(s) in the documents are not true"
echo "every example in README.md, docs/ and the manual pages does what the text says, and every link leads somewhere"
