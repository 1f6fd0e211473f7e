# Runs PROGRAM with ARGUMENT (through EMULATOR, in a cross build) and checks that it aborted (a
# non-zero status) with one line that names MESSAGE on standard error, and that nothing after the
# error ran.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" "${ARGUMENT}" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR out MATCHES "not reached")
  message(FATAL_ERROR "did not abort (${status}): ${out}")
endif()
if(NOT err MATCHES "${MESSAGE}\n")
  message(FATAL_ERROR "the error stream did not name the error: ${err}")
endif()
