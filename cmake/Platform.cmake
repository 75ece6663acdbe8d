# SPDX-License-Identifier: GPL-3.0-or-later
# The one place that chooses between a unit's Windows and POSIX files.

# runbolt_platform_sources(TARGET NAME...): where Windows and the other systems differ, a file pair holds the
# difference; this adds NAME_win.cpp to TARGET in a Windows build and NAME_posix.cpp elsewhere. A unit only one
# platform has (NAME_win.cpp alone, or NAME_posix.cpp alone) is added there and nowhere else; a NAME with neither
# file is a mistake, so it stops the configuration.
function(runbolt_platform_sources target)
    if(WIN32)
        set(platform win)
    else()
        set(platform posix)
    endif()
    foreach(name IN LISTS ARGN)
        set(file ${CMAKE_CURRENT_SOURCE_DIR}/${name}_${platform}.cpp)
        if(EXISTS ${file})
            target_sources(${target} PRIVATE ${file})
        elseif(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}_win.cpp AND
               NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}_posix.cpp)
            message(FATAL_ERROR "runbolt_platform_sources: ${name} has neither ${name}_win.cpp nor ${name}_posix.cpp")
        endif()
    endforeach()
endfunction()
