# Compiles files that include one of HugeInt's headers (or one twice) as C++98, C++11 and C++14
# with each of a few compilers, and checks that each stops at exactly one error, the #error
# saying that C++17 is needed. The same files without fmt compile as C++17, so that nothing else
# in them fails.
# Arguments: -DCOMPILERS=compiler;compiler -DINCLUDE=dir -DWORK_DIR=dir
set(message "HugeInt needs C++17 or later")
file(MAKE_DIRECTORY ${WORK_DIR})

set(cases "hugeint/hugeint.h" "hugeint.h" "hugeint/fmt.h" "hugeint/hugeint.h,hugeint/hugeint.h")
set(n 0)
foreach(compiler IN LISTS COMPILERS)
  foreach(case IN LISTS cases)
    math(EXPR n "${n} + 1")
    string(REPLACE "," ";" headers "${case}")
    set(text "")
    foreach(header IN LISTS headers)
      string(APPEND text "#include <${header}>\n")
    endforeach()
    string(APPEND text "int main() { return 0; }\n")
    set(source ${WORK_DIR}/include_${n}.cpp)
    file(WRITE ${source} "${text}")
    foreach(standard 98 11 14)
      execute_process(COMMAND ${compiler} -std=c++${standard} -fsyntax-only -I${INCLUDE} ${source}
                      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
      string(REGEX MATCHALL "error:" errors "${output}")
      list(LENGTH errors count)
      # The diagnostic's text, after "error: " (and the "#error " that g++ repeats).
      string(REGEX MATCH "error: [^\n]*" diagnostic "${output}")
      string(FIND "${diagnostic}" "\"${message}" at)
      if(status EQUAL 0 OR NOT count EQUAL 1 OR at EQUAL -1)
        message(FATAL_ERROR "${compiler} -std=c++${standard} with ${case}: expected one error, "
                            "\"${message}...\"; got ${count}:\n${output}")
      endif()
    endforeach()
    if(NOT case MATCHES "fmt")
      execute_process(COMMAND ${compiler} -std=c++17 -fsyntax-only -I${INCLUDE} ${source}
                      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "${compiler} -std=c++17 with ${case} should compile:\n${output}")
      endif()
    endif()
  endforeach()
  message(STATUS "${compiler}: one error before C++17")
endforeach()
