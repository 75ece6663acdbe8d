#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every benchmark (`make bench` passes its build folder): the Google Benchmark programs
# BUILD/bench/*_bench, start-up, import, export and the round trip as whole processes (bench/startup.sh,
# bench/import.sh, bench/export.sh, bench/roundtrip.sh), the store's patterns over SQLite and the registry under Wine, then one table of each goal beside
# the figure of this run.
# Further arguments go to each Google Benchmark program, e.g. --benchmark_filter=Save.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
cmake --build "$build" -j "$(nproc)"

# The stores the benchmarks make go on the disk of the build folder, not into a memory-backed /tmp.
export RUNBOLT_BENCH_DIR="${RUNBOLT_BENCH_DIR:-$(cd "$build" && pwd)/bench}"
mkdir -p "$RUNBOLT_BENCH_DIR"
results=$(mktemp -d "$RUNBOLT_BENCH_DIR/results.XXXXXX")
trap 'rm -rf "$results"' EXIT
figures="$results/figures.tsv"
: >"$figures"

found=0
status=0
for bench in "$build"/bench/*_bench; do
    [[ -f "$bench" && -x "$bench" ]] || continue
    [[ "$(basename "$bench")" != registry_bench ]] || continue # not Google Benchmark: bench-registry.sh runs it
    found=1
    echo "== $(basename "$bench")"
    TMPDIR="$RUNBOLT_BENCH_DIR" "$bench" --benchmark_out="$results/$(basename "$bench").csv" \
        --benchmark_out_format=csv "$@" || status=1
done
if [[ $found -eq 0 ]]; then
    echo "run-benchmarks: no benchmark was built in $build/bench" >&2
    exit 1
fi
# Each benchmark's real time in milliseconds, by its name.
for csv in "$results"/*.csv; do
    awk -F, '
        $1 ~ /^"BM_/ {
            name = $1; gsub(/"/, "", name)
            scale = ($5 == "ns") ? 1e-6 : ($5 == "us") ? 1e-3 : ($5 == "s") ? 1000 : 1
            if ($9 != "") next
            printf "%s\t%.3f\n", name, $3 * scale
            if ($7 != "") printf "%s/items_per_second\t%.0f\n", name, $7
        }' "$csv" >>"$figures"
done

echo "== start-up"
bash bench/startup.sh "$build" "$figures" || status=1
echo "== import"
bash bench/import.sh "$build" "$figures" || status=1
echo "== export"
bash bench/export.sh "$build" "$figures" || status=1
echo "== round trip"
bash bench/roundtrip.sh "$build" "$figures" || status=1
# The group store over SQLite and over the registry under Wine, side by side.
bash scripts/bench-registry.sh "$build" || status=1

echo
echo "== Goals and this run's figures ($(uptime | sed 's/.*load/load/'))"
bash bench/table.sh "$figures"
exit $status
