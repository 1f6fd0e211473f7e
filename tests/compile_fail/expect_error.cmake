# Compiles one CASE of constant_errors.cpp with each of a few compilers: case 0 must compile, and
# every other case must fail with a diagnostic that holds EXPECTED, the error of that case (the
# function that reports it, or the static_assert's message), so that a case failing for another
# reason does not pass.
# Arguments: -DCOMPILERS=compiler;compiler -DSOURCE=file -DINCLUDE=dir -DCASE=n -DEXPECTED=text
foreach(compiler IN LISTS COMPILERS)
  execute_process(COMMAND ${compiler} -std=c++20 -fsyntax-only -DCASE=${CASE} -I${INCLUDE}
                          ${SOURCE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(CASE EQUAL 0)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${compiler}: case 0 should compile:\n${output}")
    endif()
    continue()
  endif()
  if(status EQUAL 0)
    message(FATAL_ERROR "${compiler}: case ${CASE} compiled, but should fail with \"${EXPECTED}\"")
  endif()
  string(FIND "${output}" "error" error_at)
  string(FIND "${output}" "${EXPECTED}" expected_at)
  if(error_at EQUAL -1 OR expected_at EQUAL -1)
    message(FATAL_ERROR "${compiler}: case ${CASE} failed, not with \"${EXPECTED}\":\n${output}")
  endif()
  message(STATUS "${compiler}: case ${CASE} fails with \"${EXPECTED}\"")
endforeach()
