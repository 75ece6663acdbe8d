# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack over the Windows package's installed tree before the zip or the installer is made from it
# (CPACK_PRE_BUILD_SCRIPTS): strips every executable and DLL, the Qt and MinGW ones too (CPACK_STRIP_FILES strips
# only the programs' own, and with --strip-all), and measures what is left for the installer's Apps & features entry.
set(tree ${CPACK_TEMPORARY_INSTALL_DIRECTORY})

# A 32-bit little-endian number at OFFSET in FILE.
function(runbolt_read_le32 file offset out)
    file(READ ${file} hex OFFSET ${offset} LIMIT 4 HEX)
    string(REGEX REPLACE "^(..)(..)(..)(..)$" "\\4\\3\\2\\1" hex "${hex}")
    math(EXPR value "0x${hex}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# strip writes the time it runs into a PE file's header unless SOURCE_DATE_EPOCH names another: each file gets back
# the time its linker wrote there, so that the zip and the installer, packed one after the other, hold the same
# bytes, and packing the same build again gives the same files.
file(GLOB_RECURSE binaries ${tree}/*.exe ${tree}/*.dll)
foreach(binary IN LISTS binaries)
    runbolt_read_le32(${binary} 60 pe_header) # e_lfanew
    math(EXPR stamp_offset "${pe_header} + 8")
    runbolt_read_le32(${binary} ${stamp_offset} stamp)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${stamp}
                            ${RUNBOLT_STRIP} --strip-unneeded ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Apps & features shows the size in KiB.
file(GLOB_RECURSE files LIST_DIRECTORIES false ${tree}/*)
set(bytes 0)
foreach(file IN LISTS files)
    file(SIZE ${file} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR RUNBOLT_INSTALLED_SIZE_KB "(${bytes} + 1023) / 1024")
