#!/usr/bin/env bash
# lintian over the package and its debug package: any error fails; warnings and notes are shown, for the reader.
# usage: lintian.sh PACKAGE.deb DEBUG.ddeb
set -euo pipefail
lintian --fail-on error --display-info "$@" 2>&1
