# Cross build for Linux on 32-bit ARM with hardware floating point (Debian's armhf), whose long
# double is double, with Debian's g++-arm-linux-gnueabihf, run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(hugeint_triplet arm-linux-gnueabihf)
set(hugeint_multiarch arm-linux-gnueabihf)
set(hugeint_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-qemu.cmake)
