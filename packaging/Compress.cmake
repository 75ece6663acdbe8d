# SPDX-License-Identifier: GPL-3.0-or-later
# runbolt_compress(SOURCE OUTPUT WHAT): OUTPUT is SOURCE compressed as man and Debian want it, gzip -9 with no name or
# time stamp inside (so the same source gives the same bytes), made again whenever SOURCE changes.
include_guard(GLOBAL)
find_program(RUNBOLT_GZIP gzip REQUIRED)

function(runbolt_compress source output what)
    add_custom_command(OUTPUT ${output}
        COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${RUNBOLT_GZIP} ${source} ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${what}"
        VERBATIM)
endfunction()
