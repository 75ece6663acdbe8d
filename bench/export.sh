#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# runbolt-groups export of stores of 10,000 and 100,000 groups of 10 entries, from the store file on disk to the
# .reg file on disk, timed as the whole process as a person waits for it (opening the store included). Each size is
# run five times and the median kept, as other programs share the machine.
# Usage: bench/export.sh BUILD_DIR [FIGURES_FILE]; appends "key<TAB>milliseconds" lines to FIGURES_FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
figures=${2:-/dev/null}
runs=5

scratch=$(mktemp -d "${RUNBOLT_BENCH_DIR:-${TMPDIR:-/tmp}}/runbolt-export.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

for groups in 10000 100000; do
    store="$scratch/store-$groups/PLW/registry.db"
    "$build/bench/bench_data" store "$store" "$groups" 10
    times=()
    for _ in $(seq "$runs"); do
        rm -f "$scratch/export.reg"
        start=$EPOCHREALTIME
        "$build/src/cli/runbolt-groups" --store "$store" export "$scratch/export.reg" >/dev/null
        end=$EPOCHREALTIME
        times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", (e - s) * 1000 }')")
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
    echo "runbolt-groups export, $groups groups of 10: $median ms (median of ${times[*]})"
    printf 'export_runbolt_%d\t%s\n' "$groups" "$median" >>"$figures"
    rm -rf "$scratch/store-$groups" "$scratch/export.reg"
done
