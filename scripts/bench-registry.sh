#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The group store's save and read patterns over SQLite and, where Wine and MinGW are installed, over the registry
# under Wine, printed side by side in operations per second.
# Usage: scripts/bench-registry.sh [BUILD_DIR] [WINDOWS_BUILD_DIR]   (defaults build, build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
windows_build=${2:-${build}-windows}

native="$build/bench/registry_bench"
if [ ! -x "$native" ]; then
    cmake --build "$build" -j "$(nproc)" --target registry_bench
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== registry_bench over SQLite"
"$native" | tee "$scratch/sqlite.tsv"

registry_note=""
if command -v wine >/dev/null && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    cmake -S . -B "$windows_build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$windows_build" -j "$(nproc)" --target registry_bench >/dev/null
    echo "== registry_bench over the registry, under Wine"
    bash scripts/with-wine.sh "$windows_build/bin/registry_bench.exe" | tr -d '\r' | tee "$scratch/registry.tsv"
else
    registry_note="(no Wine or MinGW here: make test-windows installs them)"
    : >"$scratch/registry.tsv"
fi

echo
echo "== Store operations per second, median of three runs"
awk -F'\t' -v note="$registry_note" '
    FILENAME == ARGV[1] { registry[$1] = $2; next }
    FNR == 1 { printf "%-34s %14s %18s\n", "pattern", "SQLite", "registry (Wine)" }
    { printf "%-34s %14s %18s\n", $1, $2, ($1 in registry) ? registry[$1] : "-" }
    END { if (note != "") print note }
' "$scratch/registry.tsv" "$scratch/sqlite.tsv"
