#!/usr/bin/env bash
# Builds and runs every benchmark in BUILD/bench (`make bench` passes its build folder); further arguments go to
# each benchmark, e.g. --benchmark_filter=Save.
set -euo pipefail
build="${1:-build}"
shift || true
cmake --build "$build" -j "$(nproc)"

# The stores the benchmarks make go on the disk of the build folder, not into a memory-backed /tmp.
export RUNBOLT_BENCH_DIR="${RUNBOLT_BENCH_DIR:-$(cd "$build" && pwd)/bench}"

found=0
status=0
for bench in "$build"/bench/*; do
    [[ -f "$bench" && -x "$bench" ]] || continue
    [[ "$(basename "$bench")" != registry_bench ]] || continue # not Google Benchmark: bench-registry.sh runs it
    found=1
    echo "== $(basename "$bench")"
    "$bench" "$@" || status=1
done
if [[ $found -eq 0 ]]; then
    echo "run-benchmarks: no benchmark was built in $build/bench" >&2
    exit 1
fi
# The group store over SQLite and over the registry under Wine, side by side.
bash "$(dirname "$0")/bench-registry.sh" "$build" || status=1
exit $status
