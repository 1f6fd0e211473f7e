# Compiles a use of <hugeint/fmt.h> with each of a few format strings, checked at compile time
# (C++20's checked format strings, and FMT_STRING in C++17): the accepted ones must compile and
# the refused ones must not, failing in fmt's format-string check.
# Arguments: -DCXX=compiler -DINCLUDES=dir;dir -DWORK_DIR=dir
set(accepted "{:*^+12d}" "{:08}" "{:{}}")
set(refused "{:x}" "{:.2}" "{:#}" "{:L}" "{:c}")
set(flags)
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

foreach(standard 17 20)
  if(standard EQUAL 17)
    set(open "FMT_STRING(")
    set(close ")")
  else()
    set(open "")
    set(close "")
  endif()
  set(n 0)
  foreach(format IN LISTS accepted refused)
    math(EXPR n "${n} + 1")
    set(source ${WORK_DIR}/format_${standard}_${n}.cpp)
    file(WRITE ${source} "#include <fmt/format.h>\n#include <hugeint/fmt.h>\n#include <string>\n"
         "std::string text(const hugeint::HugeInt& h) {\n"
         "    return fmt::format(${open}\"${format}\"${close}, h, 5);\n}\n")
    execute_process(COMMAND ${CXX} -std=c++${standard} -fsyntax-only ${flags} ${source}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    list(FIND accepted "${format}" is_accepted)
    if(is_accepted GREATER -1 AND NOT status EQUAL 0)
      message(FATAL_ERROR "C++${standard}: \"${format}\" should compile:\n${output}")
    endif()
    if(is_accepted EQUAL -1)
      if(status EQUAL 0)
        message(FATAL_ERROR "C++${standard}: \"${format}\" compiled, but fmt should refuse it")
      endif()
      if(NOT output MATCHES "on_error")
        message(FATAL_ERROR "C++${standard}: \"${format}\" failed, not in the format check:\n${output}")
      endif()
    endif()
  endforeach()
endforeach()
message(STATUS "accepted: ${accepted}; refused at compile time: ${refused}")
