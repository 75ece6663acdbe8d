#!/usr/bin/env bash
# Cross-builds Runbolt for Windows (scripts/windows.sh) and runs its tests under Wine: the store over the registry.
# Usage: scripts/test-windows.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}

bash scripts/windows.sh "$build"

suite="$build/bin/winregistry_tests.exe"
echo "== $suite, under Wine"
# Wine writes CRLF line ends to the console.
bash scripts/with-wine.sh "$suite" --gtest_color=no | tr -d '\r'
