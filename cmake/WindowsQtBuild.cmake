# SPDX-License-Identifier: GPL-3.0-or-later
# The windows for Windows, over the Qt DLLs in RUNBOLT_WINDOWS_QT, once src/ is added: the program's own resources,
# what it loads at run time beside it, and the package a Windows user unzips or installs.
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
# The help document in each language, made beside runbolt.exe by src/CMakeLists.txt.
set(runbolt_help_documents ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/rbt95.html)
foreach(language ${RUNBOLT_LANGUAGES})
    list(APPEND runbolt_help_documents ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/rbt95_${language}.html)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/WindowsNotices.cmake)

# The picture beside the installer's finish page: Runbolt's icon on white, in the 164 x 314 bitmap the page shows.
set(RUNBOLT_FINISH_BITMAP ${CMAKE_BINARY_DIR}/installer-finish.bmp)
find_program(RUNBOLT_TOOL_convert convert REQUIRED) # ImageMagick (scripts/install-deps.sh)
add_custom_command(OUTPUT ${RUNBOLT_FINISH_BITMAP}
    COMMAND ${RUNBOLT_TOOL_convert} -size 164x314 xc:white ${PROJECT_SOURCE_DIR}/resources/runbolt-128.png
            -gravity north -geometry +0+56 -composite -type TrueColor BMP3:${RUNBOLT_FINISH_BITMAP}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/runbolt-128.png
    COMMENT "Drawing the installer's finish page picture")
add_custom_target(runbolt_finish_bitmap DEPENDS ${RUNBOLT_FINISH_BITMAP})

# The flat folder a Windows user unzips or installs, as `cmake --install` lays it out (CPack packs it, from
# packaging/windows): the two programs (installed by their own directories' rules, into CMAKE_INSTALL_BINDIR, which
# is the folder's top here), the help documents, the Qt DLLs and plug-ins runbolt.exe loads, Qt's own translations,
# the MinGW runtime, and the licence, notices and fonts; Qt6Test.dll and the offscreen plug-in are for the tests alone.
install(FILES ${runbolt_help_documents} ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll
              ${qt_bin}/Qt6PrintSupport.dll ${runbolt_qt_catalogues} ${RUNBOLT_MINGW_RUNTIME_DLLS}
        DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES ${qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
install(DIRECTORY ${RUNBOLT_NOTICES_DIR}/ DESTINATION ${CMAKE_INSTALL_BINDIR})
add_subdirectory(${PROJECT_SOURCE_DIR}/packaging/windows ${CMAKE_BINARY_DIR}/packaging/windows)
