# Cross build for Linux on s390x, a big-endian machine, with Debian's g++-s390x-linux-gnu. The
# programs run under qemu-user, so ctest runs the tests there. GoogleTest and GMP come from
# Debian's multiarch packages (libgtest-dev:s390x, libgmp-dev:s390x) in /usr/lib/s390x-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)

set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)

# The dynamic loader and the C and C++ libraries are the cross compiler's, under
# /usr/s390x-linux-gnu. The library path is set so that the loader takes its own C library first,
# not the multiarch one that the host's /etc/ld.so.cache lists (a loader and a C library of two
# builds abort at start); GMP still comes from /usr/lib/s390x-linux-gnu.
find_program(HUGEINT_QEMU_S390X qemu-s390x REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HUGEINT_QEMU_S390X} -L /usr/s390x-linux-gnu -E
                                  LD_LIBRARY_PATH=/usr/s390x-linux-gnu/lib)

# Libraries, headers and packages are the target's only; programs run during the build are the
# host's.
set(CMAKE_FIND_ROOT_PATH /usr/s390x-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
