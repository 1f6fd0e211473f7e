# Cross build for Linux on 64-bit ARM (Debian's arm64), whose long double is IEEE quadruple
# precision, worked in software, with Debian's g++-aarch64-linux-gnu, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(hugeint_triplet aarch64-linux-gnu)
set(hugeint_multiarch aarch64-linux-gnu)
set(hugeint_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-qemu.cmake)
