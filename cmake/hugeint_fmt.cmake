# The optional target HugeInt::fmt: HugeInt::hugeint with fmt, for the header <hugeint/fmt.h>,
# made only where fmt's CMake package is found; the rest never needs fmt. Read by the build and,
# installed beside it, by the package's HugeIntConfig.cmake, so that both make it alike.
if(NOT TARGET HugeInt::fmt)
  find_package(fmt CONFIG QUIET)
  if(TARGET fmt::fmt)
    # hugeint_fmt_scope is GLOBAL in the build, so that a project that adds HugeInt with
    # add_subdirectory sees the target, as it sees HugeInt::hugeint; in the installed package it
    # is empty, and the target belongs to the directory that found the package, as its others do.
    add_library(HugeInt::fmt INTERFACE IMPORTED ${hugeint_fmt_scope})
    target_link_libraries(HugeInt::fmt INTERFACE HugeInt::hugeint fmt::fmt)
  endif()
endif()
