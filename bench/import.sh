#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# runbolt-groups import of .reg files of 10,000 / 30,000 / 100,000 groups of 10 entries, each into a fresh store,
# timed as the whole process (opening the store included); beside it Wine's regedit /S of the same file, where Wine
# and MinGW are installed (scripts/install-deps.sh windows), timed inside Wine so Wine's own start is left out.
# Usage: bench/import.sh BUILD_DIR [FIGURES_FILE]; appends "key<TAB>milliseconds" lines to FIGURES_FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
figures=${2:-/dev/null}
windows_build="${build}-windows"
limit=${RUNBOLT_IMPORT_LIMIT:-120} # seconds; a slower import is reported as such, not waited for

scratch=$(mktemp -d "${RUNBOLT_BENCH_DIR:-${TMPDIR:-/tmp}}/runbolt-import.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

wine_ready=0
if command -v wine >/dev/null && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    cmake -S . -B "$windows_build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$windows_build" -j "$(nproc)" --target registry_bench >/dev/null && wine_ready=1
fi

for groups in 10000 30000 100000; do
    file="$scratch/groups-$groups.reg"
    "$build/bench/bench_data" reg "$file" "$groups" 10
    mkdir -p "$scratch/config-$groups"
    start=$EPOCHREALTIME
    status=0
    XDG_CONFIG_HOME="$scratch/config-$groups" timeout "$limit" "$build/src/cli/runbolt-groups" import "$file" \
        >/dev/null || status=$?
    end=$EPOCHREALTIME
    if [ "$status" -eq 124 ]; then
        echo "runbolt-groups import, $groups groups of 10: over ${limit} s, stopped"
        printf 'import_runbolt_%d\t>%d\n' "$groups" "$((limit * 1000))" >>"$figures"
    elif [ "$status" -ne 0 ]; then
        echo "bench-import: runbolt-groups import of $groups groups failed ($status)" >&2
        exit 1
    else
        ms=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", (e - s) * 1000 }')
        echo "runbolt-groups import, $groups groups of 10: $ms ms"
        printf 'import_runbolt_%d\t%s\n' "$groups" "$ms" >>"$figures"
    fi
    rm -rf "$scratch/config-$groups"

    if [ "$wine_ready" -eq 1 ]; then
        # A fresh prefix each time, so regedit too writes into an empty registry.
        winfile="Z:${file//\//\\}"
        ms=$(WINE_RUN_TIMEOUT=$((limit + 60)) bash scripts/with-wine.sh "$windows_build/bin/registry_bench.exe" \
            --time regedit /S "$winfile" | tr -d '\r' | tail -1)
        echo "Wine regedit /S, $groups groups of 10: $ms ms"
        printf 'import_regedit_%d\t%s\n' "$groups" "$ms" >>"$figures"
    fi
    rm -f "$file"
done
[ "$wine_ready" -eq 1 ] || echo "Wine regedit /S: not measured: wine missing (scripts/install-deps.sh windows)"
