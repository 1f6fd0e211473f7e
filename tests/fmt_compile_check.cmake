# Compiles a use of <hugeint/fmt.h> with each of a few format strings, checked at compile time
# (C++20's checked format strings, and FMT_STRING in C++17): the accepted ones must compile and
# the refused ones must not, failing in fmt's format-string check.
# Arguments: -DCXX=compiler -DINCLUDES=dir;dir -DWORK_DIR=dir
include(${CMAKE_CURRENT_LIST_DIR}/compile_checks.cmake)
set(accepted "{:*^+12d}" "{:08}" "{:{}}" "{:x}" "{:#010b}" "{:+#o}" "{:X}" "{:#}" "{:L}"
             "{:<08Lx}" "{:c}" "{:+05c}" "{:}<6x}")
set(refused "{:.2}" "{:#.2x}" "{:s}" "{:xd}" "{:Lx#}" "{:{<5}")
set(flags)
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

set(headers fmt/format.h hugeint/fmt.h)
check_formats(STANDARD 17 FLAGS ${flags} HEADERS ${headers} CALL "fmt::format(FMT_STRING("
              CLOSE ")" ACCEPTED ${accepted} REFUSED ${refused} REASONS on_error)
check_formats(STANDARD 20 FLAGS ${flags} HEADERS ${headers} CALL "fmt::format("
              ACCEPTED ${accepted} REFUSED ${refused} REASONS on_error)
