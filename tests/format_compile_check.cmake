# Compiles a use of <hugeint/format.h> with each of a few constant format strings, which
# std::format checks at compile time: the accepted ones must compile and the refused ones must
# not, failing in the formatter's parse with its message. Where the compiler and its standard
# library have no std::format in the standard asked for, says so and passes as skipped.
# Arguments: -DCXX=compiler -DCXX_FLAGS=flags -DSTANDARD=20 -DINCLUDES=dir;dir -DWORK_DIR=dir
#            -DPART=k -DPARTS=n (this test's share of the format strings)
include(${CMAKE_CURRENT_LIST_DIR}/compile_checks.cmake)
set(accepted "{:*^+12d}" "{:08}" "{:{}}" "{:#}" "{:<05}" "{0:{1}}" "{:x}" "{:#010B}" "{:+o}"
             "{:L}" "{:#LX}" "{:c}" "{:<05c}" "{:^Lc}")
# Each refused format string and the words of the error it must fail with.
set(refused "{:.2}" "{:#.2x}" "{:s}" "{:xd}" "{:+c}" "{:#c}" "{:05c}" "{:00}" "{:{<5}")
set(reasons "HugeInt: an integer takes no precision" "HugeInt: an integer takes no precision"
            "HugeInt: the format is not valid for an integer"
            "HugeInt: the format is not valid for an integer"
            "HugeInt: the type c takes no sign, # or 0" "HugeInt: the type c takes no sign, # or 0"
            "HugeInt: the type c takes no sign, # or 0" "HugeInt: the width begins with 0"
            "HugeInt: '{' cannot be the fill")
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

set(probe ${WORK_DIR}/probe_${STANDARD}_${PART}.cpp)
file(WRITE ${probe} "#include <version>\n#ifndef __cpp_lib_format\n#error no std::format\n#endif\n")
execute_process(COMMAND ${CXX} -std=c++${STANDARD} -fsyntax-only ${flags} ${probe}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(STATUS "no std::format with ${CXX} in C++${STANDARD}: nothing to check")
  return()
endif()
check_formats(STANDARD ${STANDARD} FLAGS ${flags} HEADERS hugeint/format.h CALL "std::format("
              ACCEPTED ${accepted} REFUSED ${refused} REASONS ${reasons} PART ${PART}
              PARTS ${PARTS})
