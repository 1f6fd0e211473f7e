# Compiles quiet_headers.cpp, which instantiates every operation of the library, with the
# headers included by -I as a project's own (so the compiler's warnings apply to them) and fmt's
# by -isystem, under strict warnings as errors, optimised as CMake's Release builds are (-O3,
# where the optimiser's own warnings, such as -Warray-bounds and -Wmaybe-uninitialized, speak
# too). Fails on any diagnostic, a note included.
# Where REQUIRES names a file that does not exist (libc++ 19 not unpacked), says so and passes
# as skipped.
# Arguments: -DCXX=compiler -DSTANDARD=17 -DCXX_FLAGS=flags -DINCLUDE=dir -DSYSTEM_INCLUDES=dirs
#            -DIMPLICIT_INCLUDES=dirs -DSOURCE=file -DWORK_DIR=dir [-DREQUIRES=file]
if(REQUIRES AND NOT EXISTS "${REQUIRES}")
  message(STATUS "${REQUIRES} not found: nothing to check")
  return()
endif()
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
list(APPEND flags -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
     -Wold-style-cast -Wcast-qual -Wdeprecated -Werror -O3 -I${INCLUDE})
foreach(dir IN LISTS SYSTEM_INCLUDES)
  list(FIND IMPLICIT_INCLUDES "${dir}" implicit)
  if(implicit EQUAL -1)  # not one the compiler searches already: -isystem there upsets #include_next
    list(APPEND flags -isystem ${dir})
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name "${SOURCE}" NAME_WE)
string(MAKE_C_IDENTIFIER "${CXX}_${STANDARD}_${CXX_FLAGS}" variant)
execute_process(COMMAND ${CXX} -std=c++${STANDARD} ${flags} -c ${SOURCE}
                        -o ${WORK_DIR}/${name}_${variant}.o
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  list(JOIN flags " " shown)
  message(FATAL_ERROR "${CXX} -std=c++${STANDARD} ${shown}: expected no diagnostic, got:\n"
                      "${output}")
endif()
string(STRIP "${CXX} -std=c++${STANDARD} ${CXX_FLAGS}" command)
message(STATUS "${command}: no diagnostic")
