#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Runbolt for 64-bit Windows: the Qt it needs (built once, cached), then the program, runbolt-groups
# and the tests, against it, configured with the windows-cross preset. Usage: scripts/windows.sh [BUILD_DIR [TARGET...]]
# (default build-windows, all). With the target windows_package: BUILD_DIR/Runbolt-<version>-win64.zip and
# Runbolt-<version>-win64-setup.exe (CPack, packaging/windows), and the zip unpacked as
# BUILD_DIR/Runbolt-<version>-win64/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
shift || true

bash scripts/install-deps.sh windows
qt=$(bash scripts/build-qt-windows.sh | tail -n 1)
cmake --preset windows-cross -B "$build" -DRUNBOLT_WINDOWS_QT="$qt" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
for target in "$@"; do
    cmake --build "$build" --target "$target"
done
