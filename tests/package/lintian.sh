#!/usr/bin/env bash
# lintian over the package and its debug package: any error or warning fails; notes are shown, for the reader.
# usage: lintian.sh PACKAGE.deb DEBUG.ddeb
set -euo pipefail
lintian --fail-on error,warning --display-info "$@" 2>&1
