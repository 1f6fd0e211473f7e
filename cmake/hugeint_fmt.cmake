# The optional target hugeint_fmt (alias HugeInt::fmt): the library with fmt, for the header
# <hugeint/fmt.h>, made only where fmt's CMake package is found. The rest never needs fmt.
include_guard(GLOBAL)

find_package(fmt CONFIG QUIET)
if(TARGET fmt::fmt)
  add_library(hugeint_fmt INTERFACE)
  add_library(HugeInt::fmt ALIAS hugeint_fmt)
  target_link_libraries(hugeint_fmt INTERFACE hugeint fmt::fmt)
endif()
