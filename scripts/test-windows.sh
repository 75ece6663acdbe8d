#!/usr/bin/env bash
# Cross-builds the store and its tests for Windows and runs them over the registry under Wine.
# Usage: scripts/test-windows.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}

bash scripts/install-deps.sh windows
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

suite="$build/bin/winregistry_tests.exe"
echo "== $suite, under Wine"
# Wine writes CRLF line ends to the console.
bash scripts/with-wine.sh "$suite" --gtest_color=no | tr -d '\r'
