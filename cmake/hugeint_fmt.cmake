# hugeint_add_fmt(<target> <hugeint target> [IMPORTED]): the optional target that is the library
# with fmt, for the header <hugeint/fmt.h>, made only where fmt's CMake package is found; the
# rest never needs fmt. The build makes hugeint_fmt with it (alias HugeInt::fmt), and the
# installed package's configuration the imported HugeInt::fmt.
#
# Debian's libfmt is built against libstdc++, so a program on libc++ links fmt::print against it
# but not fmt::format or fmt::vformat, whose std::string result is libstdc++'s there
# (fmt::vformat is not found): there the target takes fmt as headers only (fmt::fmt-header-only,
# which defines FMT_HEADER_ONLY). HUGEINT_FMT_HEADER_ONLY, set ON or OFF, chooses instead.
include_guard(GLOBAL)

function(hugeint_add_fmt target hugeint)
  find_package(fmt CONFIG QUIET)
  if(NOT TARGET fmt::fmt)
    return()
  endif()
  set(header_only ${HUGEINT_FMT_HEADER_ONLY})
  if(NOT DEFINED HUGEINT_FMT_HEADER_ONLY)
    include(CheckCXXSymbolExists)
    check_cxx_symbol_exists(_LIBCPP_VERSION cstddef HUGEINT_WITH_LIBCXX)
    set(header_only ${HUGEINT_WITH_LIBCXX})
  endif()
  add_library(${target} INTERFACE ${ARGN})
  if(header_only)
    target_link_libraries(${target} INTERFACE ${hugeint} fmt::fmt-header-only)
  else()
    target_link_libraries(${target} INTERFACE ${hugeint} fmt::fmt)
  endif()
endfunction()
