#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the whole Runbolt process, from exec to the first paint of the filled group list, against the least
# Qt program that shows the same names from the same store (bench/MinimalGroupList.cpp). Both are ended at that
# paint by bench/FirstPaintExit.cpp, preloaded; they run in turn, A then B then B then A, and the medians count.
# Usage: bench/startup.sh BUILD_DIR [FIGURES_FILE]; appends "key<TAB>milliseconds" lines to FIGURES_FILE.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
figures=${2:-/dev/null}
runs=${RUNBOLT_STARTUP_RUNS:-15}

hook="$build/bench/libfirst_paint_exit.so"
runbolt="$build/src/runbolt"
minimal="$build/bench/minimal_group_list"
for needed in "$hook" "$runbolt" "$minimal" "$build/bench/bench_data"; do
    [ -e "$needed" ] || { echo "bench-startup: $needed was not built" >&2; exit 1; }
done

scratch=$(mktemp -d "${RUNBOLT_BENCH_DIR:-${TMPDIR:-/tmp}}/runbolt-startup.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# One timed run in milliseconds; a run that does not reach its paint fails the benchmark.
time_one() {
    local start end
    start=$EPOCHREALTIME
    if ! LD_PRELOAD="$hook" timeout 60 "$@" >/dev/null 2>"$scratch/stderr"; then
        echo "bench-startup: $* did not reach its first paint:" >&2
        cat "$scratch/stderr" >&2
        return 1
    fi
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) * 1000 }'
}

# The preloaded library ends each run as a crash would. Were a run to write to the store, the log it leaves would
# make the next open check the whole file: it is folded into the file between runs, as a clean exit folds it.
tidy_log() {
    local log="$XDG_CONFIG_HOME/PLW/registry.db-wal"
    if [ -s "$log" ]; then
        sqlite3 "$XDG_CONFIG_HOME/PLW/registry.db" 'PRAGMA wal_checkpoint(TRUNCATE);' >/dev/null
        echo "bench-startup: a run left changes in the store's log; folded in before the next run" >&2
    fi
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for groups in 10000 100000; do
    home="$scratch/$groups"
    mkdir -p "$home/cwd"
    "$build/bench/bench_data" store "$home/config/PLW/registry.db" "$groups" 10
    export XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen
    # The folder the Create Group window starts in: an empty one, so no folder's size weighs on either program.
    cd "$home/cwd"
    # Once each untimed, so that any one-time step of opening the store is done and both find the files cached.
    time_one "$runbolt" >/dev/null
    tidy_log
    time_one "$minimal" >/dev/null
    : >"$scratch/a" && : >"$scratch/b"
    for ((i = 0; i < runs; ++i)); do
        if ((i % 2 == 0)); then
            time_one "$runbolt" >>"$scratch/a"
            tidy_log
            time_one "$minimal" >>"$scratch/b"
        else
            time_one "$minimal" >>"$scratch/b"
            time_one "$runbolt" >>"$scratch/a"
            tidy_log
        fi
    done
    a=$(median <"$scratch/a")
    b=$(median <"$scratch/b")
    printf 'start-up to the filled list painted (offscreen), %6d groups of 10: runbolt %7.1f ms, minimal Qt list %7.1f ms, ratio %.2f (medians of %d)\n' \
        "$groups" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { print a / b }')" "$runs"
    printf 'startup_runbolt_%d\t%s\nstartup_minimal_%d\t%s\n' "$groups" "$a" "$groups" "$b" >>"$figures"
    cd "$scratch"
done
