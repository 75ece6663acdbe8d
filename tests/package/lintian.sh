#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian over the package and its debug package: any error or warning fails; notes are shown, for the reader.
# usage: lintian.sh PACKAGE.deb DEBUG.ddeb|-   (- for a build without debug information, which makes none)
set -euo pipefail
packages=("$1")
[ "$2" = - ] || packages+=("$2")
lintian --fail-on error,warning --display-info "${packages[@]}" 2>&1
