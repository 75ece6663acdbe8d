#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang in their own build dir and runs each for a while over its committed corpus.
# Usage: fuzz/run.sh [SECONDS] [BUILD_DIR]. New inputs go to BUILD_DIR/corpus/, crashes to BUILD_DIR/artifacts/;
# `fuzz/run.sh merge` folds the new inputs that add coverage back into fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=run
if [ "${1:-}" = merge ]; then
    mode=merge
    shift
fi
seconds=${1:-60}
build=${2:-build-fuzz}
jobs=$(nproc)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DRUNBOLT_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Every target fuzz/CMakeLists.txt builds, each over its corpus in fuzz/corpus/<target>/.
mapfile -t targets < <(sed -n 's/^runbolt_add_fuzzer(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)

mkdir -p "$build/artifacts"
status=0
for target in "${targets[@]}"; do
    work="$build/corpus/$target"
    mkdir -p "$work" "fuzz/corpus/$target"
    if [ "$mode" = merge ]; then
        "$build/fuzz/$target" -merge=1 "fuzz/corpus/$target" "$work"
        continue
    fi
    echo "== $target: ${seconds} s"
    # The committed corpus is read as seeds only; what the run finds is written to the work folder.
    dict=()
    [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
    if ! "$build/fuzz/$target" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 -len_control=10 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$work" "fuzz/corpus/$target" 2>"$build/$target.log"; then
        tail -n 60 "$build/$target.log" >&2
        echo "== $target FAILED (log: $build/$target.log)" >&2
        status=1
    else
        grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build/$target.log" || true
    fi
done
exit $status
