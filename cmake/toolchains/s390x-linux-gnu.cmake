# Cross build for Linux on s390x, a big-endian 64-bit machine whose long double is IEEE
# quadruple precision, with Debian's g++-s390x-linux-gnu, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(hugeint_triplet s390x-linux-gnu)
set(hugeint_multiarch s390x-linux-gnu)
set(hugeint_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-qemu.cmake)
