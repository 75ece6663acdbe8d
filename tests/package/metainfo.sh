#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metainfo as the build made it: valid, pedantically, with no network (the screenshot's address is not fetched), and
# carrying the project's version and the desktop entry; and the screenshot the build made for it.
# usage: metainfo.sh METAINFO VERSION SCREENSHOT (empty when the build makes none)
set -euo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
metainfo=$1 version=$2 screenshot=$3
appstreamcli validate --pedantic --no-net --explain "$metainfo" || fail "appstreamcli validate rejects $metainfo"
for part in '<project_license>GPL-3.0-or-later</project_license>' '<summary>' '<description>' '<launchable type="desktop-id">runbolt.desktop</launchable>' \
    '<screenshot type="default">' '<content_rating type="oars-1.1"' "<release version=\"$version\""; do
    grep -qF "$part" "$metainfo" || fail "$metainfo has no $part"
done
# The software centre shows it in German and French too: name, summary and every paragraph of the description (the
# release notes, after it, stay English).
description=$(sed -n '1,/<releases>/p' "$metainfo")
paragraphs=$(grep -c '<p>' <<<"$description")
for language in de fr; do
    for part in "<name xml:lang=\"$language\">" "<summary xml:lang=\"$language\">"; do
        grep -qF "$part" "$metainfo" || fail "$metainfo has no $part"
    done
    expect_equal "paragraphs in $language" "$paragraphs" "$(grep -c "<p xml:lang=\"$language\">" <<<"$description")"
done

# The screenshot the metainfo points to was made by this build: a picture of the whole Groups window.
[ -n "$screenshot" ] || exit 0
[ -f "$screenshot" ] || fail "the build made no screenshot at $screenshot"
read -r format width height < <(identify -format '%m %w %h\n' "$screenshot")
expect_equal "screenshot format" PNG "$format"
{ [ "$width" -ge 250 ] && [ "$height" -ge 250 ]; } || fail "the screenshot is only ${width}x${height}, not a whole window"
