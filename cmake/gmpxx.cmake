# GMP's C++ interface as the target `gmpxx`: the reference that tests, fuzzer and benchmarks
# compare HugeInt with. Debian ships GMP without a CMake package.
include_guard(GLOBAL)

find_path(GMPXX_INCLUDE_DIR gmpxx.h)
find_library(GMP_LIBRARY gmp)
find_library(GMPXX_LIBRARY gmpxx)
if(NOT GMPXX_INCLUDE_DIR OR NOT GMP_LIBRARY OR NOT GMPXX_LIBRARY)
  message(FATAL_ERROR "GMP with its C++ interface is needed here (Debian: libgmp-dev)")
endif()
add_library(gmpxx INTERFACE)
target_include_directories(gmpxx INTERFACE ${GMPXX_INCLUDE_DIR})
# libgmpxx (the stream operators) is built against libstdc++: a program on libc++ takes only the
# inline part of <gmpxx.h>, over GMP's C library, and does not load libstdc++ beside libc++.
include(CheckCXXSymbolExists)
check_cxx_symbol_exists(_LIBCPP_VERSION cstddef HUGEINT_WITH_LIBCXX)
if(HUGEINT_WITH_LIBCXX)
  target_link_libraries(gmpxx INTERFACE ${GMP_LIBRARY})
else()
  target_link_libraries(gmpxx INTERFACE ${GMPXX_LIBRARY} ${GMP_LIBRARY})
endif()
