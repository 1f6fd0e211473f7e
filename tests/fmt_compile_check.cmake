# Compiles a use of <hugeint/fmt.h> with each of a few format strings, checked at compile time
# (C++20's checked format strings, and FMT_STRING in C++17): the accepted ones must compile and
# the refused ones must not, failing in fmt's format-string check.
# Arguments: -DCXX=compiler -DSTANDARD=17|20 -DINCLUDES=dir;dir -DWORK_DIR=dir
#            -DPART=k -DPARTS=n (this test's share of the format strings)
include(${CMAKE_CURRENT_LIST_DIR}/compile_checks.cmake)
set(accepted "{:*^+12d}" "{:08}" "{:{}}" "{:x}" "{:#010b}" "{:+#o}" "{:X}" "{:#}" "{:L}"
             "{:<08Lx}" "{:c}" "{:+05c}" "{:}<6x}")
set(refused "{:.2}" "{:#.2x}" "{:s}" "{:xd}" "{:Lx#}" "{:{<5}")
set(flags)
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

if(STANDARD EQUAL 17)
  set(call "fmt::format(FMT_STRING(")
  set(close ")")
else()
  set(call "fmt::format(")
  set(close "")
endif()
check_formats(STANDARD ${STANDARD} FLAGS ${flags} HEADERS fmt/format.h hugeint/fmt.h
              CALL "${call}" CLOSE "${close}" ACCEPTED ${accepted} REFUSED ${refused}
              REASONS on_error PART ${PART} PARTS ${PARTS})
