#!/usr/bin/env bash
# The AppStream metainfo as the build made it: valid with no network (the screenshot's address is not fetched), and
# carrying the project's version and the desktop entry.
# usage: metainfo.sh METAINFO VERSION
set -euo pipefail
source "$(dirname "$0")/check.sh"
metainfo=$1 version=$2
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate rejects $metainfo"
for part in '<summary>' '<description>' '<launchable type="desktop-id">runbolt.desktop</launchable>' \
    '<screenshot type="default">' '<content_rating type="oars-1.1"' "<release version=\"$version\""; do
    grep -qF "$part" "$metainfo" || fail "$metainfo has no $part"
done
