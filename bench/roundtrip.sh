#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The round trip of a whole store through runbolt-groups: a store of 10,000 / 100,000 / 1,000,000 groups of 10
# entries exported, imported into an empty store, exported again and compared byte for byte, each step timed as the
# whole process with its peak memory (GNU time's maximum resident set size), so that growth with the size shows.
# Usage: bench/roundtrip.sh BUILD_DIR [FIGURES_FILE]; appends "key<TAB>value" lines (milliseconds, kilobytes).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
figures=${2:-/dev/null}
sizes=${RUNBOLT_ROUNDTRIP_SIZES:-10000 100000 1000000}
groups_program="$build/src/cli/runbolt-groups"
[ -x /usr/bin/time ] || {
    echo "bench-roundtrip: /usr/bin/time (GNU time) is missing" >&2
    exit 1
}

scratch=$(mktemp -d "${RUNBOLT_BENCH_DIR:-${TMPDIR:-/tmp}}/runbolt-roundtrip.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# step KEY ARGS...: runs runbolt-groups ARGS, records its time and peak memory under KEY, and prints them.
step() {
    local key=$1
    shift
    /usr/bin/time -f '%e %M' -o "$scratch/time" "$groups_program" "$@" >/dev/null
    read -r seconds kilobytes <"$scratch/time"
    local ms
    ms=$(awk -v s="$seconds" 'BEGIN { printf "%.0f", s * 1000 }')
    printf '%s_ms\t%s\n%s_kb\t%s\n' "$key" "$ms" "$key" "$kilobytes" >>"$figures"
    printf '%8.2f s %8.1f MB' "$seconds" "$(awk -v k="$kilobytes" 'BEGIN { print k / 1024 }')"
}

for groups in $sizes; do
    "$build/bench/bench_data" store "$scratch/source.db" "$groups" 10
    printf 'round trip, %7d groups of 10: export' "$groups"
    step "roundtrip_export_$groups" --store "$scratch/source.db" export "$scratch/first.reg"
    printf ' | import'
    step "roundtrip_import_$groups" --store "$scratch/copy.db" import "$scratch/first.reg"
    printf ' | export again'
    step "roundtrip_again_$groups" --store "$scratch/copy.db" export "$scratch/second.reg"
    if cmp -s "$scratch/first.reg" "$scratch/second.reg"; then
        echo " | the same, $(stat -c %s "$scratch/first.reg") bytes"
        printf 'roundtrip_same_%d\t1\n' "$groups" >>"$figures"
    else
        echo " | DIFFERENT"
        printf 'roundtrip_same_%d\t0\n' "$groups" >>"$figures"
    fi
    rm -f "$scratch"/*.db* "$scratch"/*.reg
done
