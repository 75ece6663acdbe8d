#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Runbolt for Windows (scripts/windows.sh) and runs its ctest suite, every test under Wine: the suites
# built from tests/ as on Linux, and the real programs end to end (tests/windows). The screenshots are left in
# BUILD_DIR/windows-screenshots/. Usage: scripts/test-windows.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
jobs=${JOBS:-$(nproc)}

JOBS=$jobs bash scripts/windows.sh "$build"
cd "$build"
ctest -j "$jobs" --output-on-failure
