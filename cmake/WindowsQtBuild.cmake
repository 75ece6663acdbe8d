# SPDX-License-Identifier: GPL-3.0-or-later
# The windows for Windows, over the Qt DLLs in RUNBOLT_WINDOWS_QT; the host's moc, rcc and uic generate the code.
include(GNUInstallDirs)
list(APPEND CMAKE_FIND_ROOT_PATH ${RUNBOLT_WINDOWS_QT})
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE_HOST}/cmake CACHE PATH "")
if(NOT EXISTS ${QT_HOST_PATH_CMAKE_DIR}/Qt6CoreTools)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "" FORCE)
endif()
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Test LinguistTools PATHS ${RUNBOLT_WINDOWS_QT}/lib/cmake
             NO_DEFAULT_PATH)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)

add_subdirectory(src/app)
add_subdirectory(src/forms)
add_subdirectory(src)
# A Windows program: no console window behind it.
set_target_properties(runbolt PROPERTIES WIN32_EXECUTABLE ON)
runbolt_windows_resources(runbolt "Runbolt: groups of programs")

# What runbolt.exe loads at run time, beside it in bin/: Qt's DLLs, the platform and style plug-ins; the Windows help
# document is made there by src/CMakeLists.txt.
set(qt_bin ${RUNBOLT_WINDOWS_QT}/bin)
set(qt_plugins ${RUNBOLT_WINDOWS_QT}/plugins)
file(COPY ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll ${qt_bin}/Qt6PrintSupport.dll
          ${qt_bin}/Qt6Test.dll DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(COPY ${qt_plugins}/platforms/qwindows.dll ${qt_plugins}/platforms/qoffscreen.dll
     DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/platforms)
file(COPY ${qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/styles)
# Qt's own texts (Yes, No, Cancel, the print dialog, the text boxes' menus) in each of the program's languages,
# beside runbolt.exe where Translations looks first: the host Qt's qtbase_LANG.qm, of the same Qt version (a .qm file
# is the same on every platform).
set(RUNBOLT_QT_TRANSLATIONS ${QT_HOST_PATH}/share/qt6/translations CACHE PATH "Where the host's qtbase_*.qm are")
set(runbolt_qt_catalogues)
foreach(language ${RUNBOLT_LANGUAGES})
    list(APPEND runbolt_qt_catalogues ${RUNBOLT_QT_TRANSLATIONS}/qtbase_${language}.qm)
endforeach()
file(COPY ${runbolt_qt_catalogues} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
list(TRANSFORM runbolt_qt_catalogues REPLACE "^.*/" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/" OUTPUT_VARIABLE
     runbolt_shipped_catalogues)
# The help document in each language, made beside runbolt.exe by src/CMakeLists.txt.
set(runbolt_help_documents ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/rbt95.html)
foreach(language ${RUNBOLT_LANGUAGES})
    list(APPEND runbolt_help_documents ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/rbt95_${language}.html)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/WindowsNotices.cmake)

# What the installer (packaging/windows/runbolt.nsi) is told of the publisher.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/defines.nsh.in ${CMAKE_BINARY_DIR}/installer-defines.nsh @ONLY)

# The folder a Windows user unzips and runs in place: the two programs, the help document, the Qt DLLs and plug-ins
# runbolt.exe loads, Qt's own translations, the MinGW runtime, the font, the licence and the notices; stripped, and zipped as
# Runbolt-<version>-win64.zip; and the installer Runbolt-<version>-win64-setup.exe that installs the same files.
set(RUNBOLT_PACKAGE_NAME Runbolt-${PROJECT_VERSION}-win64)
set(package_dir ${CMAKE_BINARY_DIR}/${RUNBOLT_PACKAGE_NAME})
add_custom_target(windows_package
    COMMAND ${CMAKE_COMMAND} -DPACKAGE_DIR=${package_dir} -DSTRIP=${CMAKE_STRIP}
            "-DFILES=$<TARGET_FILE:runbolt>;$<TARGET_FILE:runbolt-groups>;${runbolt_help_documents};${qt_bin}/Qt6Core.dll;${qt_bin}/Qt6Gui.dll;${qt_bin}/Qt6Widgets.dll;${qt_bin}/Qt6PrintSupport.dll;${runbolt_shipped_catalogues};${RUNBOLT_MINGW_RUNTIME_DLLS}"
            "-DPLATFORMS=${qt_plugins}/platforms/qwindows.dll" "-DSTYLES=${qt_plugins}/styles/qwindowsvistastyle.dll"
            -DNOTICES=${RUNBOLT_NOTICES_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake
    COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/windows/make-installer.sh ${CMAKE_BINARY_DIR}/installer-defines.nsh
            ${package_dir} ${PROJECT_VERSION} ${package_dir}-setup.exe
    DEPENDS runbolt runbolt-groups
    COMMENT "Making ${RUNBOLT_PACKAGE_NAME}.zip and ${RUNBOLT_PACKAGE_NAME}-setup.exe"
    VERBATIM)

file(RELATIVE_PATH runbolt_help_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/runbolt)
# The window tests that run on Windows, under Wine with -platform windows (see scripts/test-windows.sh). Their store
# is a registry key of their own (tests/support/win/TempStore.h, found before the SQLite one).
function(runbolt_windows_window_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/tests/)
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/win
                                               ${PROJECT_SOURCE_DIR}/tests/support ${PROJECT_SOURCE_DIR}/tests/store)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test GTest::gtest GTest::gmock)
    set_property(GLOBAL APPEND PROPERTY RUNBOLT_WINDOWS_WINDOW_TESTS ${name})
endfunction()
set_property(SOURCE ${PROJECT_SOURCE_DIR}/tests/app/HelpViewerTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    RUNBOLT_HELP_DIR="${CMAKE_INSTALL_FULL_DATADIR}/runbolt" RUNBOLT_HELP_DIR_FROM_BIN="${runbolt_help_from_bin}"
    RUNBOLT_HELP_DOCUMENT_DIR="Z:${CMAKE_RUNTIME_OUTPUT_DIRECTORY}") # Wine's drive Z: is the machine's /
runbolt_windows_window_test(app_tests LIBS runbolt_app
    SOURCES app/ErrorReportTest.cpp app/ActivationTrackerTest.cpp app/QtDialogsTest.cpp app/HintsTest.cpp
            app/HelpViewerTest.cpp app/PrintAvailabilityTest_win.cpp app/ShownNameTest.cpp app/TranslationsTest.cpp
            app/StartMisuseTest_win.cpp)
# The translations' files are read from the source tree; lupdate is the build machine's, which Wine cannot run.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/tests/app/TranslationsTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    RUNBOLT_SOURCE_DIR="Z:${PROJECT_SOURCE_DIR}" RUNBOLT_TRANSLATIONS_DIR="Z:${PROJECT_SOURCE_DIR}/src/translations"
    RUNBOLT_LUPDATE="$<TARGET_FILE:Qt6::lupdate>" RUNBOLT_CMAKE="${CMAKE_COMMAND}")
runbolt_windows_window_test(about_tests SOURCES forms/aboutTest.cpp forms/FormFontTest.cpp LIBS runbolt_forms)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/tests/forms/FormFontTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    RUNBOLT_TEST_FONT="Z:${RUNBOLT_NOTICES_DIR}/fonts/LiberationSans-Regular.ttf")
runbolt_windows_window_test(odr_tests SOURCES forms/odrTest.cpp LIBS runbolt_forms)
runbolt_windows_window_test(grps_tests SOURCES forms/GrpsTest.cpp forms/GrpsEditTest.cpp forms/EditGroupTest.cpp
    LIBS runbolt_forms)
runbolt_windows_window_test(sel_tests SOURCES forms/selTest.cpp forms/widgets/FileSystemWidgetsTest.cpp
                                                   forms/OnScreenTest.cpp LIBS runbolt_forms)
runbolt_windows_window_test(theme_tests SOURCES forms/DarkThemeTest.cpp LIBS runbolt_forms)
runbolt_windows_window_test(keys_tests SOURCES forms/KeysAndTipsTest.cpp LIBS runbolt_forms)
runbolt_windows_window_test(i18n_tests SOURCES forms/TranslatedWindowsTest.cpp LIBS runbolt_forms)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/tests/forms/TranslatedWindowsTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    RUNBOLT_HELP_DOCUMENT_DIR="Z:${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/tests/forms/KeysAndTipsTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    RUNBOLT_HELP_DOCUMENT_DIR="Z:${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
