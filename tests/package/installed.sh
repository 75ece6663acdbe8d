#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package unpacked into a throw-away root, as dpkg would install it, and used from there: its programs run,
# and every file the desktop entry, the icon theme, the help viewer, man and Bash completion look for is where they
# look, with the debug symbols of each stripped binary in the debug package.
# usage: installed.sh PACKAGE.deb DEBUG.ddeb|- GROUPS.reg VERSION METAINFO_ID BUILD_TYPE
# DEBUG.ddeb is - for a build without debug information, which makes no debug package.
set -euo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
new_scratch
deb=$1 ddeb=$2 sample=$3 version=$4 id=$5 build_type=${6:-}

root=$scratch/root
dpkg -x "$deb" "$root"
[ "$ddeb" = - ] || dpkg -x "$ddeb" "$root"
usr=$root/usr

# The programs, from the unpacked tree; runbolt answers --version without a display.
expect_equal "runbolt-groups --version" "runbolt-groups $version" "$("$usr/bin/runbolt-groups" --version)"
expect_equal "runbolt --version" "runbolt $version" "$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/runbolt" --version)"
"$usr/bin/runbolt-groups" --store "$scratch/store.db" import "$sample" >/dev/null
expect_equal "runbolt-groups list --store" $'Games\ngraphics\nMy Tools\nZoe\'s (work)' \
    "$("$usr/bin/runbolt-groups" list --store "$scratch/store.db")"
expect_equal "runbolt-groups show --store" $'/usr/bin/vim\n/usr/bin/make' \
    "$("$usr/bin/runbolt-groups" --store "$scratch/store.db" show 'my tools')"

# The library packages were read off the binaries; the translations are named.
depends=$(dpkg-deb -f "$deb" Depends)
# qt6-translations-l10n gives Qt's own buttons and dialogs in the language the windows speak.
for library in libqt6widgets6 libqt6printsupport6 libsqlite3-0 libicu qt6-translations-l10n; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
for field in Maintainer Section Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done

# The desktop entry: its program in bin/, its icon in the hicolor theme at every size the theme is asked for.
desktop=$usr/share/applications/runbolt.desktop
[ -f "$desktop" ] || fail "no desktop entry at usr/share/applications/runbolt.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
entry() { sed -n "s/^$1=//p" "$desktop"; }
program=$(entry Exec | cut -d' ' -f1)
[ -x "$usr/bin/$program" ] || fail "the desktop entry starts '$program', which is not in usr/bin"
expect_equal "StartupNotify" true "$(entry StartupNotify)"
[[ $(entry Keywords) != *launcher* ]] || fail "the keywords still say launcher: $(entry Keywords)"
# The menus show it in German and French too.
for language in de fr; do
    for key in Name GenericName Comment Keywords; do
        [ -n "$(entry "$key\\[$language\\]")" ] || fail "the desktop entry has no ${key}[$language]"
    done
done
icon=$(entry Icon)
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 16 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no ${size}x${size} icon $icon.png"
    expect_equal "size of $png" "${size}x${size}" "$(identify -format '%wx%h' "$png")"
done

# The help viewer looks beside the program, then in ../share/runbolt from it.
[ -f "$usr/bin/../share/runbolt/rbt95.html" ] || fail "no help document at usr/share/runbolt/rbt95.html"
for language in de fr; do
    [ -f "$usr/share/runbolt/rbt95_$language.html" ] || fail "no help document at usr/share/runbolt/rbt95_$language.html"
done

# The software centre's metainfo names the desktop entry that is installed, and the whole tree validates offline.
metainfo=$usr/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo at usr/share/metainfo/$id.metainfo.xml"
grep -q '<launchable type="desktop-id">runbolt.desktop</launchable>' "$metainfo" || fail "the metainfo launches no runbolt.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree rejects the unpacked package"

# Manual pages where man looks, and the completion where bash-completion looks.
for page in runbolt runbolt-groups; do
    lexgrog "$usr/share/man/man1/$page.1.gz" >/dev/null || fail "no readable manual page usr/share/man/man1/$page.1.gz"
done
completions=$(pkg-config --variable=completionsdir bash-completion)
[ -f "$root$completions/runbolt-groups" ] || fail "no Bash completion at $completions/runbolt-groups"
[ -f "$usr/share/doc/runbolt/copyright" ] || fail "no copyright file"
[ -f "$usr/share/doc/runbolt/changelog.gz" ] || fail "no changelog"

# Each binary is stripped, and the debug package holds its symbols under its build id.
[ "$ddeb" != - ] || echo "the build (${build_type:-no build type}) has no debug information, so there is no debug package to check"
for binary in runbolt runbolt-groups; do
    sections=$(readelf -S -W "$usr/bin/$binary")
    [[ $sections != *.debug_info* && $sections != *" .symtab "* ]] || fail "usr/bin/$binary is not stripped"
    [ "$ddeb" != - ] || continue
    build_id=$(readelf -n "$usr/bin/$binary" | sed -n 's/.*Build ID: //p')
    [ -n "$build_id" ] || fail "usr/bin/$binary has no build id"
    symbols=$usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
    [ -f "$symbols" ] || fail "the debug package has no symbols for usr/bin/$binary ($symbols)"
    [[ $(readelf -S -W "$symbols") == *.debug_info* ]] || fail "$symbols holds no debug information"
done
echo "the package installs and runs from $root"
