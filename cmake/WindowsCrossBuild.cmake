# SPDX-License-Identifier: GPL-3.0-or-later
# What the MinGW cross build sets up before the tree: the resource compiler, one folder for every program and DLL,
# the MinGW runtime, GoogleTest from source, Wine to run the tests, and the Qt that scripts/build-qt-windows.sh
# builds (RUNBOLT_WINDOWS_QT), without which only the store, runbolt-groups and their tests are built.
enable_language(RC)

# Every program and every DLL it loads in one folder, so each runs in place, under Wine or on Windows.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Installed (`cmake --install`, and so the zip and the installer CPack makes), the same: the programs at the top of
# one folder, with their DLLs, where Windows looks for them. A plain variable, so that a build folder configured
# before keeps no cached "bin".
set(CMAKE_INSTALL_BINDIR .)
# The programs link the MinGW runtime as DLLs, so that they and Qt share one C++ runtime.
set(RUNBOLT_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "the MinGW runtime has no ${dll}")
    endif()
    list(APPEND RUNBOLT_MINGW_RUNTIME_DLLS ${found})
endforeach()
file(COPY ${RUNBOLT_MINGW_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# Each test runs under Wine in a private prefix of its own.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR bash ${PROJECT_SOURCE_DIR}/scripts/with-wine.sh CACHE STRING
        "Runs a Windows program of the build")
endif()

# Debian ships GoogleTest's sources, so the cross build compiles its own.
if(RUNBOLT_BUILD_TESTS OR RUNBOLT_BUILD_BENCH)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# The icon, the manifest and the version information in an executable, from resources/runbolt.rc.in and
# runbolt.manifest.in.
include(${PROJECT_SOURCE_DIR}/packaging/Release.cmake)
function(runbolt_windows_resources target description)
    set(RUNBOLT_RC_NAME ${target})
    set(RUNBOLT_RC_DESCRIPTION "${description}")
    set(RUNBOLT_RC_ICON ${PROJECT_SOURCE_DIR}/resources/runbolt.ico)
    set(RUNBOLT_RC_MANIFEST ${CMAKE_BINARY_DIR}/resources/${target}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/resources/runbolt.manifest.in ${RUNBOLT_RC_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/resources/runbolt.rc.in ${CMAKE_BINARY_DIR}/resources/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/resources/${target}.rc)
    # windres does not see the files the script names, so a changed manifest or icon rebuilds it this way.
    set_property(SOURCE ${CMAKE_BINARY_DIR}/resources/${target}.rc APPEND PROPERTY OBJECT_DEPENDS
                 ${RUNBOLT_RC_MANIFEST} ${RUNBOLT_RC_ICON})
endfunction()

set(RUNBOLT_WINDOWS_QT "" CACHE PATH "The Qt for MinGW to build the windows against (scripts/build-qt-windows.sh)")
if(NOT RUNBOLT_WINDOWS_QT)
    set(RUNBOLT_BUILD_GUI OFF)
else()
    # The host's moc, rcc and uic generate the code.
    list(APPEND CMAKE_FIND_ROOT_PATH ${RUNBOLT_WINDOWS_QT})
    set(QT_HOST_PATH /usr CACHE PATH "")
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE_HOST}/cmake CACHE PATH "")
    if(NOT EXISTS ${QT_HOST_PATH_CMAKE_DIR}/Qt6CoreTools)
        set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "" FORCE)
    endif()
    find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Test LinguistTools
                 PATHS ${RUNBOLT_WINDOWS_QT}/lib/cmake NO_DEFAULT_PATH)
endif()
