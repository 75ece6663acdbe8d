#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages: man renders them without a warning, lexgrog finds their NAME line for whatis and apropos, and
# every command and option the programs' --help lists is in the page and the other way round, so page and program
# stay in step.
# usage: manpages.sh RUNBOLT RUNBOLT_GROUPS MAN_PAGE_DIR VERSION
set -euo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
runbolt=$1 groups=$2 pages=$3 version=$4
sources=$(dirname "$0")/../../docs/man

# check_page PAGE HELP SOURCE: checks one page (and SOURCE, the page as written) against the help text of its program.
check_page() {
    local page=$1 help=$2 source=$3 warnings text word
    # As lintian renders pages, so a warning here is one lintian would report.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    lexgrog "$page" >/dev/null || fail "lexgrog cannot read the NAME section of $page"
    text=$(LC_ALL=C MANWIDTH=200 man -l "$page" 2>/dev/null)
    while read -r word; do
        grep -qF -- "$word" <<<"$text" || fail "docs/man/${page##*/}.in does not mention $word, which --help lists"
    done < <(grep -oE -- '--[a-z0-9-]+' <<<"$help" | sort -u)
    # The commands: the first word of each line indented by two spaces between "Commands:" and the next heading.
    while read -r word; do
        grep -qE "^ +$word( |$)" <<<"$text" || fail "docs/man/${page##*/}.in does not describe the command $word, which --help lists"
    done < <(sed -n '/^Commands:/,/^[^ ]/{/^  [a-z]/s/^  \([a-z-]*\).*/\1/p}' <<<"$help")
    # And the other way round: every option the page names and every command it describes is in --help, so that
    # neither the page nor the program has one the other lost.
    while read -r word; do
        grep -qF -- "$word" <<<"$help" || fail "docs/man/${page##*/}.in names $word, which --help does not list"
    done < <(grep -oE -- '(^|[^a-z0-9-])--[a-z0-9][a-z0-9-]*' <<<"$text" | grep -oE -- '--[a-z0-9-]+' | sort -u)
    while read -r word; do
        grep -qE "^  $word( |$)" <<<"$help" || fail "docs/man/${page##*/}.in describes the command $word, which --help does not list"
    done < <(sed -n '/^\.SH COMMANDS/,/^\.SH /{/^\.TP/{n;s/^\.B[IR]* \([a-z-]*\).*/\1/p}}' "$source")
    grep -q "Runbolt $version" <<<"$text" || fail "$page does not give the version $version"
    for section in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS" EXAMPLES; do
        grep -qx "$section" <<<"$text" || fail "$page has no $section section"
    done
}

check_page "$pages/runbolt.1" "$(env -u DISPLAY -u WAYLAND_DISPLAY "$runbolt" --help)" "$sources/runbolt.1.in"
check_page "$pages/runbolt-groups.1" "$("$groups" --help)" "$sources/runbolt-groups.1.in"
