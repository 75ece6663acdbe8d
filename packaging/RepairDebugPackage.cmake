# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it made the packages: CPack 3.25 writes the debug package's md5sums with the paths of its own
# staging folder, which dpkg --verify and lintian then miss. This rewrites them relative to the root, as dpkg
# expects, and links the debug package's documentation folder to the program's, as Debian's own -dbgsym packages do.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "-dbgsym_.*\\.ddeb$")
        continue()
    endif()
    get_filename_component(name ${package} NAME)
    string(REGEX REPLACE "_.*" "" debug_name ${name})
    string(REGEX REPLACE "-dbgsym$" "" program_name ${debug_name})
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repair-${debug_name})
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb -R ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE files RELATIVE ${tree} ${tree}/usr/*)
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
        file(MD5 ${tree}/${file} sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")

    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${program_name} ${tree}/usr/share/doc/${debug_name} SYMBOLIC)
    execute_process(COMMAND dpkg-deb --root-owner-group -b ${tree} ${package} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
