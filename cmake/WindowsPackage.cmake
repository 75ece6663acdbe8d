# SPDX-License-Identifier: GPL-3.0-or-later
# Run by the windows_package target (cmake -P): fills PACKAGE_DIR afresh with FILES, PLATFORMS and STYLES (the
# plug-in folders Qt looks for beside the program) and the tree in NOTICES (licences, notices, fonts), strips every
# executable and DLL, and zips the folder.
file(REMOVE_RECURSE ${PACKAGE_DIR} ${PACKAGE_DIR}.zip)
file(COPY ${FILES} DESTINATION ${PACKAGE_DIR})
file(COPY ${PLATFORMS} DESTINATION ${PACKAGE_DIR}/platforms)
file(COPY ${STYLES} DESTINATION ${PACKAGE_DIR}/styles)
file(COPY ${NOTICES}/ DESTINATION ${PACKAGE_DIR})
file(GLOB_RECURSE binaries ${PACKAGE_DIR}/*.exe ${PACKAGE_DIR}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(parent ${PACKAGE_DIR} DIRECTORY)
get_filename_component(name ${PACKAGE_DIR} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${name}.zip --format=zip ${name} WORKING_DIRECTORY ${parent}
                COMMAND_ERROR_IS_FATAL ANY)
