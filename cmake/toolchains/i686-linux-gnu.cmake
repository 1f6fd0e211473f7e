# Cross build for Linux on 32-bit x86 (Debian's i386), whose floating point is the x87's, with
# 80-bit registers and long double, with Debian's g++-i686-linux-gnu, run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(hugeint_triplet i686-linux-gnu)
set(hugeint_multiarch i386-linux-gnu)
set(hugeint_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-qemu.cmake)
