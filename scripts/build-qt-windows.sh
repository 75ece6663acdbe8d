#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt (qtbase) for 64-bit Windows with Debian's MinGW-w64 compilers, from Debian's own source of the host Qt,
# once: the result is cached under ${XDG_CACHE_HOME:-~/.cache}/runbolt/, keyed by the Qt version, the compiler
# version and the configure options, so a second run only prints where it is.
# Usage: scripts/build-qt-windows.sh   -> prints the install prefix (for CMAKE_PREFIX_PATH) as its last line.
# QT_JOBS sets the build's parallel jobs (default: nproc).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
log() { echo "build-qt-windows: $*" >&2; }

bash "$repo/scripts/install-deps.sh" windows >&2

# The host's moc, rcc and uic do the cross build's code generation, so the source must be exactly the host's Qt.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=x86_64-w64-mingw32-g++-posix
compiler_version="$($compiler --version | head -n1) / $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
toolchain="$repo/cmake/mingw-w64.cmake"

# Only what Runbolt uses: the windows platform plugin, the Vista style, PrintSupport and Test for the window tests.
configure_options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_vulkan=OFF
    # FEATURE_opengl=OFF alone still leaves dynamic OpenGL on, and the windows plugin then fails to compile.
    -DINPUT_opengl=no
    # Debian's source drops the third-party wintab header that tablet support includes.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF
)

key_text=$(printf '%s\n' "qt6-base $qt_version" "$compiler_version" "toolchain $(sha256sum <"$toolchain")" \
    "${configure_options[@]}")
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/runbolt"
upstream=${qt_version%%+*}
prefix="$cache/qt-$upstream-mingw64-$key"

if [ -f "$prefix/runbolt-qt-key.txt" ]; then
    log "cached: $prefix"
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

# A deb-src entry of our own, for the archive and suites of the machine's own Debian entry; apt's lists for it
# stay in the work folder, so the machine's apt configuration is neither read for sources nor changed.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt_dir/sources.list.d/debian-src.sources"
else
    grep -h '^deb ' /etc/apt/sources.list | grep -i debian | sed 's/^deb /deb-src /' \
        >"$apt_dir/sources.list.d/debian-src.list"
fi
apt_options=(
    -o Dir::Etc::SourceList=/dev/null
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    # apt's download user cannot enter the private work folder.
    -o APT::Sandbox::User=root
)
log "fetching the source of qt6-base $qt_version"
apt-get "${apt_options[@]}" -qq update >&2
(cd "$work" && apt-get "${apt_options[@]}" -qq source --download-only "qt6-base=$qt_version" >&2)
dsc=$(ls "$work"/qt6-base_*.dsc)
dpkg-source --no-check -x "$dsc" "$work/src" >&2

log "configuring and building (key $key)"
cmake -S "$work/src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$work/install" "${configure_options[@]}" >"$work/configure.log" 2>&1 || {
    tail -n 60 "$work/configure.log" >&2
    exit 1
}
cmake --build "$work/build" -j "${QT_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 || {
    grep -n -m 20 -B2 -A10 'error' "$work/build.log" >&2 || tail -n 60 "$work/build.log" >&2
    exit 1
}
cmake --install "$work/build" >"$work/install.log" 2>&1 || {
    tail -n 40 "$work/install.log" >&2
    exit 1
}
printf '%s\n' "$key_text" >"$work/install/runbolt-qt-key.txt"
# Into place in one step, so a build cut short is never taken for a finished one.
mv "$work/install" "$prefix"
log "built: $prefix"
echo "$prefix"
