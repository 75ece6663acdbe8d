# The MinGW cross build: the store over the registry, its tests and its timing program, run under Wine.
enable_testing()

# Debian ships GoogleTest's sources, so the cross build compiles its own.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

add_subdirectory(src/store)

set(store_tests ${PROJECT_SOURCE_DIR}/tests/store)
add_executable(winregistry_tests
    ${store_tests}/KeyStoreConformance.cpp
    ${store_tests}/WinRegistryKeyStoreConformanceTest.cpp
    ${store_tests}/WinRegistryKeyStoreTest.cpp
)
target_include_directories(winregistry_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/support ${store_tests})
target_link_libraries(winregistry_tests PRIVATE runbolt_store GTest::gtest_main GTest::gmock)
# The binary cannot run at build time, so it is one test for ctest, run through CMAKE_CROSSCOMPILING_EMULATOR.
add_test(NAME winregistry_tests COMMAND winregistry_tests)

add_executable(registry_bench ${PROJECT_SOURCE_DIR}/bench/RegistryBench.cpp)
target_link_libraries(registry_bench PRIVATE runbolt_store)
