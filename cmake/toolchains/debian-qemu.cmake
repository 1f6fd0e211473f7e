# What the Linux cross builds have in common; not a toolchain file itself, but included by those
# beside it, each of which first sets CMAKE_SYSTEM_PROCESSOR and
#   hugeint_triplet    the cross compiler's prefix and its root, /usr/<triplet>, in Debian's
#                      g++-<triplet> (gcc and g++ are <triplet>-gcc and <triplet>-g++)
#   hugeint_multiarch  Debian's multiarch directory of the target, where the multiarch packages
#                      (libgtest-dev:ARCH, libgmp-dev:ARCH, libfmt-dev:ARCH) install, as in
#                      /usr/lib/<multiarch>
#   hugeint_qemu       the qemu-user program that runs the target's programs (Debian's qemu-user)
# The programs run under qemu, so ctest runs the tests there.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_LIBRARY_ARCHITECTURE ${hugeint_multiarch})

set(CMAKE_C_COMPILER ${hugeint_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${hugeint_triplet}-g++)

# The dynamic loader and the C and C++ libraries are the cross compiler's, under /usr/<triplet>.
# The library path is set so that the loader takes its own C library first, not the multiarch one
# that the host's /etc/ld.so.cache lists (a loader and a C library of two builds abort at start);
# GMP, GoogleTest and fmt still come from /usr/lib/<multiarch>.
find_program(HUGEINT_QEMU ${hugeint_qemu} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HUGEINT_QEMU} -L /usr/${hugeint_triplet} -E
                                  LD_LIBRARY_PATH=/usr/${hugeint_triplet}/lib)

# Libraries, headers and packages are the target's only; programs run during the build are the
# host's.
set(CMAKE_FIND_ROOT_PATH /usr/${hugeint_triplet} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
