#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Runbolt for Windows (scripts/windows.sh) and runs under Wine: the store's conformance suite over the
# registry; every window test that can run on Windows, with the windows platform on a private Xvfb (offscreen lays
# text out too wide under Wine); that the package's help and --help speak of Windows (tests/windows/help-text.sh);
# the real runbolt.exe end to end (tests/windows/end-to-end.sh); and the installer's
# install, upgrade and uninstall with the machine's fonts hidden (tests/windows/installer.sh). The screenshots of both
# are left in BUILD_DIR/windows-screenshots/.
# Usage: scripts/test-windows.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
bin="$build/bin"

bash scripts/windows.sh "$build" windows_package

failed=()
# Wine writes CRLF line ends to the console.
run() {
    local name=$1
    shift
    echo "== $name, under Wine"
    bash scripts/with-wine.sh "$@" | tr -d '\r' || failed+=("$name")
}

run winregistry_tests "$bin/winregistry_tests.exe" --gtest_color=no
run text_tests "$bin/text_tests.exe" --gtest_color=no
run usage_tests "$bin/usage_tests.exe" --gtest_color=no
run resources_tests "$bin/resources_tests.exe" --gtest_color=no

# Window tests left out under Wine. These have no Windows form to give, or need what Wine lacks:
skipped=(
    # A printer (Wine has none: PrintWithoutAPrinter tests that case) or pdfinfo, a Linux program.
    QtDialogs.PrintIsFalseWhenTheDialogIsCancelledAndTrueWhenAccepted
    OrderPrintTest.*
    # The registry keeps names as UTF-16: a name that is not UTF-8 cannot be stored there to begin with.
    GrpsEdit.AGroupWhoseNameIsNotUtf8IsShownRenamedAndDeletedByItsStoredName
    # Linux mount tables.
    DriveComboBox.OffersTheFileSystemsAPersonBrowsesAndLeavesOutPseudoOnes
    CreateGroup.OpeningAFolderListsItsFilesAndOnlyAnotherDriveGoesToItsRoot
    # The fixture makes symbolic links, which Wine does not implement ("Function not implemented").
    Folder.*
)
# This fails under Wine and wants a Windows form of the test or a mend (docs/testing.md, "Under Wine"):
skipped+=(
    OrderFormTest.ShowingTheFormBringsItBackWhenMinimisedAndFillsInTheDate
)
filter="-$(IFS=:; echo "${skipped[*]}")"
for suite in app_tests about_tests odr_tests grps_tests sel_tests theme_tests keys_tests i18n_tests; do
    run "$suite" --display "$bin/$suite.exe" -platform windows --gtest_color=no "--gtest_filter=$filter"
done

run help-text tests/windows/help-text.sh "$build"

SHOTS_DIR="$PWD/$build/windows-screenshots" run end-to-end --display tests/windows/end-to-end.sh "$bin"
SHOTS_DIR="$PWD/$build/windows-screenshots/language" run language --display tests/windows/language.sh "$bin"
FONTCONFIG_FILE="$PWD/tests/windows/no-host-fonts.conf" SHOTS_DIR="$PWD/$build/windows-screenshots" run installer --display tests/windows/installer.sh "$build"
SHOTS_DIR="$PWD/$build/windows-screenshots" run owned-windows --display tests/desktop/owned-windows.sh "$bin/runbolt.exe" "$bin/runbolt-groups.exe"
SHOTS_DIR="$PWD/$build/windows-screenshots" run print --display tests/windows/print.sh "$bin"
run console tests/windows/console.sh "$bin"

if [ ${#failed[@]} -gt 0 ]; then
    echo "test-windows: FAILED: ${failed[*]}" >&2
    exit 1
fi
echo "test-windows: every suite passed"
