#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What make lint checks beyond the format: shellcheck finds nothing in any shell script, and every source file
# opens with its SPDX line. Names each file that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# The files are the ones git knows; a tree that is no git checkout (an unpacked source archive) has no list.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "lint: skipped, $(pwd) is not a git checkout"
    exit 77
fi
status=0

# The shell scripts: by name, the CI script, and the Bash completion.
mapfile -t scripts < <(git ls-files '*.sh' .ci/run data/bash-completion/runbolt-groups)
shellcheck --external-sources --source-path=SCRIPTDIR --shell=bash "${scripts[@]}" || status=1

# C++, CMake, shell, Python, NSIS (the installer's CPack template too) and the Makefile, each in its own comment
# form, within its first two lines (a script's first line is its #! line).
spdx='SPDX-License-Identifier: GPL-3.0-or-later'
while IFS= read -r file; do
    head -n 2 "$file" | grep -qF "$spdx" || { echo "lint: $file does not open with the line '$spdx'" >&2; status=1; }
done < <(git ls-files '*.cpp' '*.h' '*.cmake' '*CMakeLists.txt' '*.sh' '*.py' '*.nsi' '*.template.in' Makefile .ci/run \
    data/bash-completion/runbolt-groups)

[ "$status" = 0 ] && echo "lint: every shell script is clean and every source file has its SPDX line"
exit "$status"
