# check_formats(): compiles a function that formats a HugeInt `h` (and 5, for a width) with each
# of a few format strings checked at compile time: the accepted ones must compile, the refused
# ones must not, and the compiler's output must hold the words given for each, which say that it
# failed in the formatter's parse. For fmt_compile_check.cmake and format_compile_check.cmake.
#   check_formats(STANDARD 20 FLAGS flags... HEADERS headers... CALL "std::format(" CLOSE ")"
#                 ACCEPTED formats... REFUSED formats... REASONS words...)
# One REASON serves every refused format; otherwise there is one for each.
function(check_formats)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "STANDARD;CALL;CLOSE"
                        "FLAGS;HEADERS;ACCEPTED;REFUSED;REASONS")
  set(includes)
  foreach(header IN LISTS arg_HEADERS)
    string(APPEND includes "#include <${header}>\n")
  endforeach()
  set(n 0)
  foreach(format IN LISTS arg_ACCEPTED arg_REFUSED)
    math(EXPR n "${n} + 1")
    set(source ${WORK_DIR}/format_${arg_STANDARD}_${n}.cpp)
    file(WRITE ${source} "${includes}#include <string>\n"
         "std::string text(const hugeint::HugeInt& h) {\n"
         "    return ${arg_CALL}\"${format}\"${arg_CLOSE}, h, 5);\n}\n")
    execute_process(COMMAND ${CXX} -std=c++${arg_STANDARD} -fsyntax-only ${arg_FLAGS} ${source}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    list(FIND arg_REFUSED "${format}" index)
    if(index EQUAL -1)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "C++${arg_STANDARD}: \"${format}\" should compile:\n${output}")
      endif()
      continue()
    endif()
    if(status EQUAL 0)
      message(FATAL_ERROR "C++${arg_STANDARD}: \"${format}\" compiled, but should be refused")
    endif()
    list(LENGTH arg_REASONS reasons)
    if(reasons EQUAL 1)
      set(index 0)
    endif()
    list(GET arg_REASONS ${index} reason)
    string(FIND "${output}" "${reason}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "C++${arg_STANDARD}: \"${format}\" failed, not with \"${reason}\":\n${output}")
    endif()
  endforeach()
  message(STATUS "C++${arg_STANDARD}: accepted ${arg_ACCEPTED}; refused at compile time ${arg_REFUSED}")
endfunction()
