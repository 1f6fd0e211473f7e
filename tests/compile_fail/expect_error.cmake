# Compiles one CASE of constant_errors.cpp with each of a few compilers: case 0 must compile, and
# every other case must fail with a diagnostic that holds EXPECTED, the error of that case (the
# function that reports it, or the static_assert's message), so that a case failing for another
# reason does not pass.
# Arguments: -DCOMPILERS=compiler;compiler -DSOURCE=file -DINCLUDE=dir -DCASE=n -DEXPECTED=text
include(${CMAKE_CURRENT_LIST_DIR}/../compile_checks.cmake)
set(refused)
set(outcome "compiles")
if(NOT CASE EQUAL 0)
  set(refused REFUSED_WITH "${EXPECTED}")
  set(outcome "fails with \"${EXPECTED}\"")
endif()
foreach(compiler IN LISTS COMPILERS)
  check_compile(WHAT "${compiler}: case ${CASE}" ${refused}
                COMMAND ${compiler} -std=c++20 -fsyntax-only -DCASE=${CASE} -I${INCLUDE} ${SOURCE})
  message(STATUS "${compiler}: case ${CASE} ${outcome}")
endforeach()
