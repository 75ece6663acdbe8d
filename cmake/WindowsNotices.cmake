# SPDX-License-Identifier: GPL-3.0-or-later
# What the zip and the installer carry beside the programs: Runbolt's licence, the notices of everything they bundle
# (Qt, the MinGW runtime, the font) as the Debian packages they come from carry them, and Liberation Sans, the font
# the windows are laid out in, which Windows does not have. Laid out in RUNBOLT_NOTICES_DIR as in the package, text
# with Windows line ends; the fonts are also copied beside the built programs, where runbolt.exe loads them.
set(RUNBOLT_NOTICES_DIR ${CMAKE_BINARY_DIR}/notices)
file(REMOVE_RECURSE ${RUNBOLT_NOTICES_DIR})

# The Debian package that installed path, and its version ("name version").
function(runbolt_debian_version path out)
    file(REAL_PATH ${path} path)
    execute_process(COMMAND dpkg-query -S ${path} OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" owner "${owner}")
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${owner} OUTPUT_VARIABLE version
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${owner} ${version}" PARENT_SCOPE)
endfunction()

# A text file as Notepad and every Windows editor expect it: CRLF line ends.
function(runbolt_windows_text source destination)
    file(READ ${source} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${RUNBOLT_NOTICES_DIR}/${destination} "${text}")
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

# The Qt this build links: the first line of the key build-qt-windows.sh leaves in it ("qt6-base VERSION").
file(STRINGS ${RUNBOLT_WINDOWS_QT}/runbolt-qt-key.txt qt_key LIMIT_COUNT 1)
string(REGEX REPLACE "^qt6-base " "" RUNBOLT_QT_DEBIAN_VERSION "${qt_key}")
string(REGEX REPLACE "[+~-].*" "" RUNBOLT_QT_UPSTREAM_VERSION "${RUNBOLT_QT_DEBIAN_VERSION}")
set(font_dir /usr/share/fonts/truetype/liberation2)
set(RUNBOLT_FONT_FILES ${font_dir}/LiberationSans-Regular.ttf ${font_dir}/LiberationSans-Bold.ttf
    ${font_dir}/LiberationSans-Italic.ttf ${font_dir}/LiberationSans-BoldItalic.ttf)
list(GET RUNBOLT_MINGW_RUNTIME_DLLS 0 libstdcxx)
list(GET RUNBOLT_MINGW_RUNTIME_DLLS 2 winpthread)
runbolt_debian_version(${libstdcxx} RUNBOLT_GCC_MINGW_PACKAGE)
runbolt_debian_version(${winpthread} RUNBOLT_MINGW_PACKAGE)
list(GET RUNBOLT_FONT_FILES 0 font)
runbolt_debian_version(${font} RUNBOLT_FONT_PACKAGE)

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/NOTICES.txt.in ${CMAKE_BINARY_DIR}/NOTICES.txt @ONLY)
runbolt_windows_text(${CMAKE_BINARY_DIR}/NOTICES.txt NOTICES.txt)
runbolt_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
runbolt_windows_text(/usr/share/common-licenses/LGPL-3 licenses/LGPL-3.txt)
runbolt_windows_text(/usr/share/doc/libqt6core6/copyright licenses/qt6-base.txt)
runbolt_windows_text(/usr/share/doc/gcc-mingw-w64-base/copyright licenses/gcc-mingw-w64.txt)
runbolt_windows_text(/usr/share/doc/mingw-w64-common/copyright licenses/mingw-w64.txt)
runbolt_windows_text(/usr/share/doc/fonts-liberation2/copyright fonts/OFL.txt)
file(COPY ${RUNBOLT_FONT_FILES} DESTINATION ${RUNBOLT_NOTICES_DIR}/fonts)
file(COPY ${RUNBOLT_FONT_FILES} ${RUNBOLT_NOTICES_DIR}/fonts/OFL.txt DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
