# SPDX-License-Identifier: GPL-3.0-or-later
# The MinGW cross build: the store over the registry, runbolt-groups, and with RUNBOLT_WINDOWS_QT (the Qt that
# scripts/build-qt-windows.sh builds) the whole program and its window tests; everything runs under Wine.
enable_testing()
enable_language(RC)

# Every program and every DLL it loads in one folder, so each runs in place, under Wine or on Windows.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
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

# Debian ships GoogleTest's sources, so the cross build compiles its own.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

add_subdirectory(src/store)
add_subdirectory(src/text)
add_subdirectory(src/regfile)
add_subdirectory(src/cli)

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
runbolt_windows_resources(runbolt-groups "Runbolt's groups from the command line")

set(RUNBOLT_WINDOWS_QT "" CACHE PATH "The Qt for MinGW to build the windows against (scripts/build-qt-windows.sh)")
if(RUNBOLT_WINDOWS_QT)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsQtBuild.cmake)
endif()

set(store_tests ${PROJECT_SOURCE_DIR}/tests/store)
add_executable(winregistry_tests
    ${store_tests}/KeyStoreConformance.cpp
    ${store_tests}/WinRegistryKeyStoreConformanceTest.cpp
    ${store_tests}/WinRegistryKeyStoreTest.cpp
    ${store_tests}/GroupRules.cpp
)
target_include_directories(winregistry_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/support ${store_tests})
target_link_libraries(winregistry_tests PRIVATE runbolt_store GTest::gtest_main GTest::gmock)
# The binary cannot run at build time, so it is one test for ctest, run through CMAKE_CROSSCOMPILING_EMULATOR.
add_test(NAME winregistry_tests COMMAND winregistry_tests)

# runbolt-groups' help as Windows shows it.
add_executable(usage_tests ${PROJECT_SOURCE_DIR}/tests/cli/UsageTextTest_win.cpp)
target_link_libraries(usage_tests PRIVATE runbolt_cli GTest::gtest_main GTest::gmock)
add_test(NAME usage_tests COMMAND usage_tests)

# Numbers as text and the Windows collation of group names.
add_executable(text_tests ${PROJECT_SOURCE_DIR}/tests/text/NumberTextTest.cpp ${PROJECT_SOURCE_DIR}/tests/text/GroupOrderTest.cpp)
target_link_libraries(text_tests PRIVATE runbolt_text GTest::gtest_main)
add_test(NAME text_tests COMMAND text_tests)

# The manifest and version information of both programs, as Windows reads them (run by scripts/test-windows.sh).
add_executable(resources_tests ${PROJECT_SOURCE_DIR}/tests/windows/ExecutableResourcesTest.cpp)
target_link_libraries(resources_tests PRIVATE GTest::gtest_main version)
target_compile_definitions(resources_tests PRIVATE RUNBOLT_PUBLISHER="${RUNBOLT_PUBLISHER}"
                           RUNBOLT_COPYRIGHT="${RUNBOLT_COPYRIGHT}" RUNBOLT_VERSION="${PROJECT_VERSION}")

add_executable(registry_bench ${PROJECT_SOURCE_DIR}/bench/RegistryBench.cpp)
target_link_libraries(registry_bench PRIVATE runbolt_store)
