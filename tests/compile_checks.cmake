# check_compile(): compiles with COMMAND, a compiler and its arguments; without REFUSED_WITH it
# must compile, with it it must fail and the compiler's output must hold the words given. WHAT
# names the case in the messages.
#   check_compile(WHAT name [REFUSED_WITH words] COMMAND compiler args...)
function(check_compile)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "WHAT;REFUSED_WITH" "COMMAND")
  execute_process(COMMAND ${arg_COMMAND}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT DEFINED arg_REFUSED_WITH)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${arg_WHAT} should compile:\n${output}")
    endif()
    return()
  endif()
  if(status EQUAL 0)
    message(FATAL_ERROR "${arg_WHAT} compiled, but should fail with \"${arg_REFUSED_WITH}\"")
  endif()
  string(FIND "${output}" "${arg_REFUSED_WITH}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${arg_WHAT} failed, not with \"${arg_REFUSED_WITH}\":\n${output}")
  endif()
endfunction()

# check_formats(): compiles a function that formats a HugeInt `h` (and 5, for a width) with each
# of a few format strings checked at compile time: the accepted ones must compile, the refused
# ones must not, and the compiler's output must hold the words given for each, which say that it
# failed in the formatter's parse. For fmt_compile_check.cmake and format_compile_check.cmake.
#   check_formats(STANDARD 20 FLAGS flags... HEADERS headers... CALL "std::format(" CLOSE ")"
#                 ACCEPTED formats... REFUSED formats... REASONS words...)
# One REASON serves every refused format; otherwise there is one for each. With PART k of
# PARTS n, only every n-th format from the k-th (from 0) is compiled, so that n tests share them.
function(check_formats)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "STANDARD;CALL;CLOSE;PART;PARTS"
                        "FLAGS;HEADERS;ACCEPTED;REFUSED;REASONS")
  if(NOT arg_PARTS)
    set(arg_PART 0)
    set(arg_PARTS 1)
  endif()
  set(includes)
  foreach(header IN LISTS arg_HEADERS)
    string(APPEND includes "#include <${header}>\n")
  endforeach()
  set(n 0)
  set(accepted)
  set(refused_here)
  foreach(format IN LISTS arg_ACCEPTED arg_REFUSED)
    math(EXPR n "${n} + 1")
    math(EXPR part "(${n} - 1) % ${arg_PARTS}")
    if(NOT part EQUAL arg_PART)
      continue()
    endif()
    set(source ${WORK_DIR}/format_${arg_STANDARD}_${n}.cpp)
    file(WRITE ${source} "${includes}#include <string>\n"
         "std::string text(const hugeint::HugeInt& h) {\n"
         "    return ${arg_CALL}\"${format}\"${arg_CLOSE}, h, 5);\n}\n")
    set(refused)
    list(FIND arg_REFUSED "${format}" index)
    if(NOT index EQUAL -1)
      list(LENGTH arg_REASONS reasons)
      if(reasons EQUAL 1)
        set(index 0)
      endif()
      list(GET arg_REASONS ${index} reason)
      set(refused REFUSED_WITH "${reason}")
      list(APPEND refused_here "${format}")
    else()
      list(APPEND accepted "${format}")
    endif()
    check_compile(WHAT "C++${arg_STANDARD}: \"${format}\"" ${refused}
                  COMMAND ${CXX} -std=c++${arg_STANDARD} -fsyntax-only ${arg_FLAGS} ${source})
  endforeach()
  message(STATUS "C++${arg_STANDARD}: accepted ${accepted}; refused at compile time ${refused_here}")
endfunction()
